#pragma once

#include <string>

#include "frame/core/Singleton.h"
#include "frame/levels/SinglePlayerGameData.h"

namespace gridlash {

/// The game-wide settings, and the level that is selected.
class Globals : public Singleton<Globals> {
public:
    static void Describe(Type<Globals>& type);

    /// Picks the id by the device's language.
    void SetApplicationID();
    void SetAndroidDependecies();
    void SetIOSDependecies();
    void SetDefaultPlatformDependecies();

    /// Adverts start with the player's privacy consent.
    void OnRodoAccepted();
    void OnRodoConsentWithhold();

    /// The game's id towards the advert servers.
    int applicationId = 0;

    std::string privacyPolicyLink;
    std::string ourGamesLink_Android;
    std::string ourGamesLink_IOS;
    std::string ourGamesLink;
    std::string fanpageLink;
    std::string fanpageApplication;
    std::string rateAppLink_iOS;
    std::string rateAppLink_Android;
    std::string rateAppLink;

    bool ios = false;
    bool cloudServiceLoggedIn = false;
    int watchedAdPrize = 0;

    // Pacing, counted in finished games.
    int rateAppPanelFirstAppearAfterLevel = 7;
    int rateAppPanelShowFrequency = 20;
    int RateAppsLimit = 3;
    int showAdsFrequency = 3;
    int restartAdsFrequency = 3;
    int showAdsFirstAppearAfterLevel = 10;

    int gemsForInterstitialAd = 1;
    int gemsForRewardAd = 1;
    bool isUserPrefenecesNetworkSync = false;
    bool serverLoggedIn = false;

    SinglePlayerGameData gameData;
    /// Shows every level and mode as open.
    bool unlockAll = false;

private:
    void OnCreate() override;
    void ReadSettings();
    void ChoosePlatformLinks();
};

}  // namespace gridlash
