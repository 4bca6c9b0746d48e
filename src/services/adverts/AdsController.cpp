#include "services/adverts/AdsController.h"

#include "frame/core/GameActions.h"
#include "services/adverts/MediationAdsManager.h"
#include "services/adverts/PlatformUtilities.h"

namespace gridlash {

void AdsController::Describe(Type<AdsController>& type) {
    type.State("initialized", &AdsController::initialized);
    type.State("consentObtained", &AdsController::consentObtained);
    type.State("InterstitialAdLoaded", &AdsController::InterstitialAdLoaded);
    type.State("RewardedAdLoaded", &AdsController::RewardedAdLoaded);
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
    if (!initialized) {
        consentObtained = initialized = AdsManager->InitializeAds();
    } else if (!consentObtained) {
        Reconfigure(true);
    }
}

void AdsController::ShowInterstitialAd() {
    Log::Info("Trying to show Interstitial AD");
    if (!InterstitialAdLoaded()) return;
    AdsManager->ShowInterstitialAd();
    GameActions::OnAdWatched();
}

void AdsController::ShowRewardedAd() {
    Log::Info("Trying to show Rewarded AD");
    if (!RewardedAdLoaded()) return;
    AdsManager->ShowRewardedAd();
    GameActions::OnAdWatched();
}

bool AdsController::IsLocationGranted() const {
    return PlatformUtilities::IsLocationPermissionGranted();
}

}  // namespace gridlash
