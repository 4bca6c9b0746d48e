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

    /// These two do nothing when no advert is loaded.
    void ShowInterstitialAd();
    void ShowRewardedAd();

    void ShowBannerPlacement() { AdsManager->SetBannerVisibility(true); }
    void HideBannerPlacement() { AdsManager->SetBannerVisibility(false); }

    bool IsLocationGranted() const;

private:
    void OnCreate() override;

    Handle<IAdsManager> AdsManager;
    bool initialized = false;
    bool consentObtained = false;
};

}  // namespace gridlash
