/*
 * Weighs counters in the player's profile against limits in Globals to decide whether an advert or
 * the rating panel is due, and opens it. The Can functions only read; ShowAd and ShowRateAppPanel
 * act without asking whether anything is due, and the Request functions join the two. Pacing runs
 * on the number of completed games, so IncreaseCompletedGames has to come before any check that
 * should count the game just ended.
 */
#include "screens/end_panels/GameEndPermissions.h"

#include "engine/core/Saturating.h"
#include "engine/scene/Template.h"
#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"
#include "services/adverts/AdsController.h"
#include "services/house_ads/HouseAdsPlacement.h"

namespace gridlash::GameEndPermissions {
namespace {

// Due at firstGame and at every frequency-th game after it: with 5 and 3, at games 5, 8 and 11 but
// not at 6. The comparison keeps out earlier games, where the negative difference could also
// divide evenly.
bool IsDue(int firstGame, int frequency) {
    const int games = Profile().completedGamesNumber;
    return games >= firstGame && (games - firstGame) % frequency == 0;
}

}  // namespace

void IncreaseCompletedGames() {
    SaturatingIncrement(Profile().completedGamesNumber);
    UserPreferences::instance()->Save();
}

bool CanRateAppBeShow() {
    const Globals& globals = *Globals::instance();
    if (Profile().gameRated || Profile().rateAppsShowed > globals.RateAppsLimit) return false;
    return IsDue(globals.rateAppPanelFirstAppearAfterLevel, globals.rateAppPanelShowFrequency);
}

void ShowRateAppPanel() {
    Template("Prefabs/UI/UI_RateAppPanel").Create();
}

bool RequestRateAppPanel() {
    if (!CanRateAppBeShow()) return false;
    ShowRateAppPanel();
    return true;
}

bool RequestOrvendelHomeAd() {
    return HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_BETTWEEN_LEVELS);
}

bool CanAdBeShow(bool /*won*/) {
    const Globals& globals = *Globals::instance();
    return IsDue(globals.showAdsFirstAppearAfterLevel, globals.showAdsFrequency);
}

void ShowAd() {
    SaturatingIncrement(Profile().displayedInterstitialAdsNumber);
    AdsController::instance()->ShowInterstitialAd();
}

void RequestAd(bool won) {
    if (CanAdBeShow(won) && AdsController::instance()->InterstitialAdLoaded()) ShowAd();
}

bool CanRestartAdBeShow() {
    const Globals& globals = *Globals::instance();
    return Profile().completedGamesNumber >= globals.showAdsFirstAppearAfterLevel &&
           Profile().gameRestarts % globals.restartAdsFrequency == 0;
}

// Both counters rise before the check, so the present restart counts: with restartAdsFrequency 3,
// the third restart gives 3 % 3 == 0 and is due, provided enough games are completed.
void ShowRestartAd() {
    SaturatingIncrement(Profile().gameRestarts);
    IncreaseCompletedGames();
    if (CanRestartAdBeShow()) ShowAd();
}

}  // namespace gridlash::GameEndPermissions
