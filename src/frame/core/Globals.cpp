/*
 * Sets up game-wide state at creation: settings are read first, then display, random numbers,
 * platform links and house adverts are prepared from them. The adverts proper are not started
 * there but in OnRodoAccepted. The link fields without a platform suffix are the chosen ones,
 * copied from the suffixed fields or cleared.
 */
#include "frame/core/Globals.h"

#include "engine/core/Random.h"
#include "frame/language/GameLanguage.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/adverts/AdsController.h"
#include "services/house_ads/HouseAdsManager.h"

namespace gridlash {

void Globals::Describe(Type<Globals>& type) {
    type.State("applicationId", &Globals::applicationId);
    type.State("privacyPolicyLink", &Globals::privacyPolicyLink);
    type.State("ourGamesLink_Android", &Globals::ourGamesLink_Android);
    type.State("ourGamesLink_IOS", &Globals::ourGamesLink_IOS);
    type.State("ourGamesLink", &Globals::ourGamesLink);
    type.State("fanpageLink", &Globals::fanpageLink);
    type.State("fanpageApplication", &Globals::fanpageApplication);
    type.State("rateAppLink_iOS", &Globals::rateAppLink_iOS);
    type.State("rateAppLink_Android", &Globals::rateAppLink_Android);
    type.State("rateAppLink", &Globals::rateAppLink);
    type.State("ios", &Globals::ios);
    type.State("cloudServiceLoggedIn", &Globals::cloudServiceLoggedIn);
    type.State("watchedAdPrize", &Globals::watchedAdPrize);
    type.State("rateAppPanelFirstAppearAfterLevel", &Globals::rateAppPanelFirstAppearAfterLevel);
    type.State("rateAppPanelShowFrequency", &Globals::rateAppPanelShowFrequency);
    type.State("RateAppsLimit", &Globals::RateAppsLimit);
    type.State("showAdsFrequency", &Globals::showAdsFrequency);
    type.State("restartAdsFrequency", &Globals::restartAdsFrequency);
    type.State("showAdsFirstAppearAfterLevel", &Globals::showAdsFirstAppearAfterLevel);
    type.State("gemsForInterstitialAd", &Globals::gemsForInterstitialAd);
    type.State("gemsForRewardAd", &Globals::gemsForRewardAd);
    type.State("isUserPrefenecesNetworkSync", &Globals::isUserPrefenecesNetworkSync);
    type.State("serverLoggedIn", &Globals::serverLoggedIn);
    type.State("gameData", &Globals::gameData);
    type.State("unlockAll", &Globals::unlockAll);
}

void Globals::OnCreate() {
    // Must run first, because the link choice and the house adverts below use the values it reads.
    ReadSettings();
    // Assigns the whole structure, so a member not named here falls back to its default.
    Device::Display() = {
        .targetFrameRate = 60, .verticalSync = false, .multiTouch = false, .screenMaySleep = false};
    // Seeded from the tick count, so the random sequence differs from one run to the next.
    Random() = RandomGenerator(Device::TickCount());
    ChoosePlatformLinks();
    // The house adverts keep the default id.
    HouseAdsManager::instance()->InitializeHouseAdsManager(applicationId);
    // Overwrites `applicationId` by language, so it has to stay after the house adverts have been
    // given the id from ReadSettings.
    SetApplicationID();
}

void Globals::ReadSettings() {
    // Only a provisional value, which SetApplicationID replaces at the end of OnCreate.
    applicationId = Settings::Get<int>("applicationId");
    privacyPolicyLink = Settings::Link("privacyPolicyLink");
    ourGamesLink_Android = Settings::Link("ourGamesLink_Android");
    ourGamesLink_IOS = Settings::Link("ourGamesLink_IOS");
    fanpageLink = Settings::Link("fanpageLink");
    fanpageApplication = Settings::Link("fanpageApplication");
    rateAppLink_Android = Settings::Link("rateAppLink_Android");
    unlockAll = Settings::Get<bool>("unlockAll");
}

// Any platform other than iOS and Android, such as the Windows editor, takes the default branch
// and ends up with empty links.
void Globals::ChoosePlatformLinks() {
    switch (Device::Platform()) {
        case RuntimePlatform::IOS:
            return SetIOSDependecies();
        case RuntimePlatform::Android:
            return SetAndroidDependecies();
        default:
            return SetDefaultPlatformDependecies();
    }
}

void Globals::SetAndroidDependecies() {
    ourGamesLink = ourGamesLink_Android;
    rateAppLink = rateAppLink_Android;
}

void Globals::SetIOSDependecies() {
    ourGamesLink = ourGamesLink_IOS;
    rateAppLink = rateAppLink_iOS;
    // Set on this path alone; the other two leave the flag as it was.
    ios = true;
}

void Globals::SetDefaultPlatformDependecies() {
    ourGamesLink.clear();
    rateAppLink.clear();
}

void Globals::OnRodoAccepted() {
    AdsController::instance()->InitializeAds();
}

// Passes false to the advert controller and, unlike OnRodoAccepted, does not call InitializeAds.
void Globals::OnRodoConsentWithhold() {
    AdsController::instance()->Reconfigure(false);
}

void Globals::SetApplicationID() {
    // Goes by the language of the device: Polish selects one setting, and every other language
    // shares the second.
    const bool polish = GameLanguage::GetSystemLanguageForDevice() == SystemLanguage::Polish;
    applicationId = Settings::Get<int>(polish ? "applicationIdPolish" : "applicationIdOther");
}

}  // namespace gridlash
