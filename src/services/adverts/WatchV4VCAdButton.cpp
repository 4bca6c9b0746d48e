/*
 * Offers a rewarded video through a separate visible button and pays gems when the reward is
 * earned. While enabled, a routine shows or hides that button according to whether a video is
 * loaded. The press only starts the video; the gems come later, through OnRewardedAdWatched.
 */
#include "services/adverts/WatchV4VCAdButton.h"

#include "frame/core/Globals.h"
#include "frame/profile/PlayerCurrency.h"
#include "services/adverts/AdsController.h"

namespace gridlash {

void WatchV4VCAdButton::Describe(Type<WatchV4VCAdButton>& type) {
    type.Field("watchAdButton", &WatchV4VCAdButton::watchAdButton);
    type.Operation("ShowV4VCAd", &WatchV4VCAdButton::ShowV4VCAd);
    type.Operation("UpdatePanelView", &WatchV4VCAdButton::UpdatePanelView);
}

void WatchV4VCAdButton::OnEnable() {
    AdsController::OnRewardedAdWatched.Register({this, &WatchV4VCAdButton::OnRewardEarned});
    // The first enable leaves the offer to OnStart. Later ones begin it here, because OnDisable
    // has stopped the polling and dropped the press listener.
    if (hasStarted) BeginOffering();
}

void WatchV4VCAdButton::OnStart() {
    hasStarted = true;
    BeginOffering();
}

void WatchV4VCAdButton::OnDisable() {
    StopAllRoutines();
    AdsController::OnRewardedAdWatched.Unregister({this, &WatchV4VCAdButton::OnRewardEarned});
    // The button is a separate component and may already be gone when this one is disabled.
    if (watchAdButton) watchAdButton->OnButtonPressed().Unregister({this, &WatchV4VCAdButton::ShowV4VCAd});
}

void WatchV4VCAdButton::BeginOffering() {
    watchAdButton->OnButtonPressed().Register({this, &WatchV4VCAdButton::ShowV4VCAd});
    StartRoutine(PollForVideo());
}

Routine WatchV4VCAdButton::PollForVideo() {
    while (true) {
        watchAdButton->UpdateVisible(AdsController::instance()->RewardedAdLoaded());
        co_await Seconds(V4VC_CHECK_DELAY);
    }
}

void WatchV4VCAdButton::ShowV4VCAd() {
    AdsController& ads = *AdsController::instance();
    // The button's look can be as old as V4VC_CHECK_DELAY, so the video is checked again. If it is
    // gone, the button hides at once instead of waiting for the next poll.
    if (ads.RewardedAdLoaded()) {
        ads.ShowRewardedAd();
    } else {
        watchAdButton->UpdateVisible(false);
    }
}

void WatchV4VCAdButton::OnRewardEarned() {
    PlayerCurrency::AddGems(Globals::instance()->gemsForRewardAd);
}

}  // namespace gridlash
