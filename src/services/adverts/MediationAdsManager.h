/*
 * Declares the link between the game's advert interface and the mediation service: placement
 * names, the calls going out and the callbacks coming in. AdsController sees it only as an
 * IAdsManager once it has been created.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/adverts/IAdsManager.h"

namespace gridlash {

// Declared here so that files including this header do not also take in the platform's header.
class AdvertMediation;

/// Gets the game's adverts from the mediation service.
class MediationAdsManager : public Component, public IAdsManager {
public:
    // The callbacks compare the names they receive with these constants, so a placement must be
    // created, shown and recognized under the same text.
    static constexpr auto InterstitialPlacement = "FullscreenPlacement";
    static constexpr auto RewardedPlacement = "RewardedVideoAd";
    /// The service knows it with the leading blank.
    static constexpr auto BannerPlacement = " BannerPlacement";

    static void Describe(Type<MediationAdsManager>& type);

    Observable::Subject<>& OnRewardedAdWatched() override;
    Observable::Subject<>& OnInterstitialAdClosed() override;
    bool InterstitialAdLoaded() const override;
    bool RewardedAdLoaded() const override;
    bool InitializeAds() override;
    bool Reconfigure(bool value) override;
    void ShowInterstitialAd() override;
    void ShowRewardedAd() override;
    void SetBannerVisibility(bool isVisible) override;

    // Called by the service.
    void OnUserEarnedIncentive(const std::string& placementName);
    void OnResumeAfterAd(const std::string& placementName);

private:
    void OnCreate() override;
    void InitializeMediationSdk();
    void CreatePlacements();

    // Set in OnCreate. Nearly every other call goes through it, so none may come earlier.
    Handle<AdvertMediation> binding;
    std::string version;
    bool placementsCreated = false;
};

}  // namespace gridlash
