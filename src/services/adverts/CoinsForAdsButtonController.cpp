/*
 * Runs the button that gives coins for an interstitial. While enabled it polls for a loaded advert
 * and switches the button to match. A press asks for the advert, adds the prize, raises the count
 * of adverts watched and saves, and the new balance is shown once the saved files have settled.
 */
#include "services/adverts/CoinsForAdsButtonController.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/GameActions.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "services/adverts/AdsController.h"

namespace gridlash {
namespace {

constexpr float pollSeconds = 2.5f;

}  // namespace

void CoinsForAdsButtonController::Describe(Type<CoinsForAdsButtonController>& type) {
    type.Needs<Button>();
    type.Required("CoinsAmount", &CoinsForAdsButtonController::CoinsAmount);
    type.Field("adsPrizes", &CoinsForAdsButtonController::adsPrizes);
    type.Operation("OnButtonPressed", &CoinsForAdsButtonController::OnButtonPressed);
}

void CoinsForAdsButtonController::OnCreate() {
    // CurrentPrize clamps to the last index, which would be -1 for an empty list, so such content
    // is refused at creation.
    if (adsPrizes.empty()) throw ContentError("{}: adsPrizes is empty", Owner().Path());
}

void CoinsForAdsButtonController::OnEnable() {
    GameActions::OnAdWatched.Add({this, &CoinsForAdsButtonController::RefreshLabel});
    // On the first enable the button is not yet set, and OnStart begins the polling. Later enables
    // restart it here, since OnDisable stops all routines.
    if (button) StartRoutine(PollForAdvert());
}

void CoinsForAdsButtonController::OnDisable() {
    StopAllRoutines();
    GameActions::OnAdWatched.Remove({this, &CoinsForAdsButtonController::RefreshLabel});
}

void CoinsForAdsButtonController::OnStart() {
    button = &Require<Button>();
    RefreshLabel();
    StartRoutine(PollForAdvert());
}

Routine CoinsForAdsButtonController::PollForAdvert() {
    while (true) {
        button->interactable = AdsController::instance()->InterstitialAdLoaded();
        co_await Seconds(pollSeconds);
    }
}

void CoinsForAdsButtonController::OnButtonPressed() {
    button->interactable = false;
    AdsController::instance()->ShowInterstitialAd();

    UserPreferences& preferences = *UserPreferences::instance();
    // The prize depends on the count, so it must be read before the count rises. With prizes 10,
    // 20, 30 and a count of 1, this pays 20 and the next offer is 30.
    PlayerCurrency::AddMoneyUnshown(CurrentPrize());
    SaturatingIncrement(preferences.playerData.coinsAdsWatched);
    preferences.Save();
    StartRoutine(ShowPrizeOnceSaved());
}

// The button stays off meanwhile, so the prize cannot be taken twice.
Routine CoinsForAdsButtonController::ShowPrizeOnceSaved() {
    co_await Until(SavedFiles::IsSettled);
    PlayerCurrency::ShowMoney();
    RefreshLabel();
}

int CoinsForAdsButtonController::CurrentPrize() const {
    const int taken = Profile().coinsAdsWatched;
    // With three prizes a count of 7 gives index 2, the last prize, and a negative count gives the
    // first.
    return adsPrizes[std::clamp(taken, 0, static_cast<int>(adsPrizes.size()) - 1)];
}

void CoinsForAdsButtonController::RefreshLabel() {
    CoinsAmount->SetText(fmt::format("+{0}", CurrentPrize()));
}

}  // namespace gridlash
