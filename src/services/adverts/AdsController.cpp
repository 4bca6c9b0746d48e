/*
 * Decides when adverts may show and passes the work to an IAdsManager, here a MediationAdsManager
 * added to the same object. Interstitial and rewarded requests go through only when an advert is
 * loaded and the screen is free. For the banner it keeps two facts, whether the game wants it and
 * whether one of the game's own adverts covers it, and combines them on each change.
 */
#include "services/adverts/AdsController.h"

#include "frame/core/GameActions.h"
#include "services/adverts/FullScreenAdverts.h"
#include "services/adverts/MediationAdsManager.h"
#include "services/adverts/PlatformUtilities.h"

namespace gridlash {

void AdsController::Describe(Type<AdsController>& type) {
    type.State("initialized", &AdsController::initialized);
    type.State("consentObtained", &AdsController::consentObtained);
    type.State("InterstitialAdLoaded", &AdsController::InterstitialAdLoaded);
    type.State("RewardedAdLoaded", &AdsController::RewardedAdLoaded);
    type.State("bannerWanted", &AdsController::bannerWanted);
    type.State("bannerCovered", &AdsController::bannerCovered);
    type.Operation("InitializeAds", &AdsController::InitializeAds);
    type.Operation("Reconfigure", &AdsController::Reconfigure);
    type.Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd);
    type.Operation("ShowRewardedAd", &AdsController::ShowRewardedAd);
    type.Operation("ShowBannerPlacement", &AdsController::ShowBannerPlacement);
    type.Operation("HideBannerPlacement", &AdsController::HideBannerPlacement);
}

void AdsController::OnCreate() {
    Owner().KeepAcrossScenes();
    auto& manager = Owner().Add<MediationAdsManager>();
    AdsManager = {&manager, manager};
}

void AdsController::InitializeAds() {
    // The first call starts the service. A later call only gives consent again if it was withheld
    // through Reconfigure, and does nothing if consent stands.
    if (!initialized) {
        consentObtained = initialized = AdsManager->InitializeAds();
    } else if (!consentObtained) {
        Reconfigure(true);
    }
}

void AdsController::ShowInterstitialAd() {
    Log::Info("Trying to show Interstitial AD");
    if (!InterstitialAdLoaded() || FullScreenAdverts::IsUp()) return;
    AdsManager->ShowInterstitialAd();
    // Raised as soon as the advert has been asked for, without waiting for it to close.
    // OnInterstitialAdClosed is the signal for that.
    GameActions::OnAdWatched();
}

void AdsController::ShowRewardedAd() {
    Log::Info("Trying to show Rewarded AD");
    if (!RewardedAdLoaded() || FullScreenAdverts::IsUp()) return;
    AdsManager->ShowRewardedAd();
    GameActions::OnAdWatched();
}

void AdsController::ShowBannerPlacement() {
    bannerWanted = true;
    ApplyBannerVisibility();
}

void AdsController::HideBannerPlacement() {
    bannerWanted = false;
    ApplyBannerVisibility();
}

void AdsController::OnFrame() {
    // Only a change goes further, so the service is not called every frame. As the two values
    // differ past this point, flipping bannerCovered makes them equal.
    if (bannerCovered == FullScreenAdverts::IsClaimed()) return;
    bannerCovered = !bannerCovered;
    ApplyBannerVisibility();
}

void AdsController::ApplyBannerVisibility() {
    // A banner wanted but covered is hidden, and returns by itself once the claim ends, because
    // bannerWanted was kept.
    AdsManager->SetBannerVisibility(bannerWanted && !bannerCovered);
}

bool AdsController::IsLocationGranted() const {
    return PlatformUtilities::IsLocationPermissionGranted();
}

}  // namespace gridlash
