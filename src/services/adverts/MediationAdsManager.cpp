/*
 * Translates the IAdsManager calls into calls on AdvertMediation, using one named placement for
 * each kind of advert. InitializeAds configures the service and creates the placements, which then
 * reload by themselves. Results come back through the two callbacks, which compare the placement
 * name and raise the subjects kept in AdsController.
 */
#include "services/adverts/MediationAdsManager.h"

#include "platform/AdvertMediation.h"
#include "services/adverts/AdsController.h"
#include "services/adverts/PlatformUtilities.h"

namespace gridlash {

void MediationAdsManager::Describe(Type<MediationAdsManager>& type) {
    type.State("version", &MediationAdsManager::version);
    type.State("placementsCreated", &MediationAdsManager::placementsCreated);
    type.Operation("OnUserEarnedIncentive", &MediationAdsManager::OnUserEarnedIncentive);
    type.Operation("OnResumeAfterAd", &MediationAdsManager::OnResumeAfterAd);
}

void MediationAdsManager::OnCreate() {
    // A mediation component already in the scene is used again, and one is added here only when
    // none is found.
    binding = Scene::Find<AdvertMediation>();
    if (!binding) binding = &Owner().Add<AdvertMediation>();
}

Observable::Subject<>& MediationAdsManager::OnRewardedAdWatched() {
    // The subject is static, so listeners can register without reaching this manager, and the
    // signal is the same whichever manager raises it.
    return AdsController::OnRewardedAdWatched;
}

Observable::Subject<>& MediationAdsManager::OnInterstitialAdClosed() {
    return AdsController::OnInterstitialAdClosed;
}

bool MediationAdsManager::InterstitialAdLoaded() const {
    return binding->HasAdvert(InterstitialPlacement);
}

bool MediationAdsManager::RewardedAdLoaded() const {
    return binding->HasAdvert(RewardedPlacement);
}

bool MediationAdsManager::InitializeAds() {
    InitializeMediationSdk();
    version = binding->Version();
    Log::Info("Advert mediation service: {}", version);
    // True stands for consent, which the configuration above has just given. AdsController stores
    // it as both initialized and consentObtained.
    return true;
}

void MediationAdsManager::InitializeMediationSdk() {
    binding->Initialize(Owner().Name(), {.consentGiven = true,
                                         .consentRequired = true,
                                         .useGeolocation = PlatformUtilities::IsLocationPermissionGranted(),
                                         .debugShake = false});
    // Initializing again must not create the same placements twice.
    if (!placementsCreated) CreatePlacements();
}

void MediationAdsManager::CreatePlacements() {
    binding->CreatePlacement(InterstitialPlacement, AdvertKind::Interstitial);
    binding->StartAutoReload(InterstitialPlacement);
    binding->CreatePlacement(RewardedPlacement, AdvertKind::RewardedVideo);
    binding->StartAutoReload(RewardedPlacement);
    binding->CreatePlacement(BannerPlacement, AdvertKind::Banner);
    binding->StartAutoReload(BannerPlacement);
    binding->SetAlignment(BannerPlacement, BannerAlignment::BottomCenter);
    // The banner stays hidden until AdsController asks for it. This comes after its creation
    // because the call refers to the placement by name.
    SetBannerVisibility(false);
    placementsCreated = true;
}

bool MediationAdsManager::Reconfigure(bool value) {
    binding->Reconfigure({.consentGiven = value, .consentRequired = true});
    // Handed back so that AdsController can record the consent now in force.
    return value;
}

void MediationAdsManager::ShowInterstitialAd() {
    Log::Info("Showing Interstitial Ad");
    binding->Show(InterstitialPlacement);
}

void MediationAdsManager::ShowRewardedAd() {
    Log::Info("Showing Rewarded Ad");
    binding->Show(RewardedPlacement);
}

void MediationAdsManager::SetBannerVisibility(bool isVisible) {
    binding->SetAttached(BannerPlacement, isVisible);
}

void MediationAdsManager::OnUserEarnedIncentive(const std::string& placementName) {
    Log::Info("OnUserEarnedIncentive: {}", placementName);
    // The reward follows from this callback, not from showing the video. Any other placement name
    // is logged and gives nothing.
    if (placementName == RewardedPlacement) OnRewardedAdWatched().Rise();
}

void MediationAdsManager::OnResumeAfterAd(const std::string& placementName) {
    // The end of a rewarded video raises nothing here.
    if (placementName == InterstitialPlacement) OnInterstitialAdClosed().Rise();
}

}  // namespace gridlash
