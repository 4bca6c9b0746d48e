#pragma once

#include "frame/core/Singleton.h"
#include "services/adverts/IAdsManager.h"

namespace gridlash {

/// The way to every interstitial, rewarded and banner advert. None loads before `InitializeAds`, which
/// waits for the player's consent.
class AdsController : public Singleton<AdsController> {
public:
    static inline Observable::Subject<> OnRewardedAdWatched;
    static inline Observable::Subject<> OnInterstitialAdClosed;

    static void Describe(Type<AdsController>& type);

    void InitializeAds();
    /// Gives or withholds consent.
    void Reconfigure(bool value) { consentObtained = AdsManager->Reconfigure(value); }

    bool InterstitialAdLoaded() const { return AdsManager->InterstitialAdLoaded(); }
    bool RewardedAdLoaded() const { return AdsManager->RewardedAdLoaded(); }

    /// These two do nothing when no advert is loaded, or while another full-screen advert is up.
    void ShowInterstitialAd();
    void ShowRewardedAd();

    /// The banner steps aside while one of the game's own full-screen adverts is up.
    void ShowBannerPlacement();
    void HideBannerPlacement();

    bool IsLocationGranted() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ApplyBannerVisibility();

    Handle<IAdsManager> AdsManager;
    bool initialized = false;
    bool consentObtained = false;
    bool bannerWanted = false;
    bool bannerCovered = false;
};

}  // namespace gridlash
