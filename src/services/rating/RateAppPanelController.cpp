/*
 * Runs the rating pop-up from its creation to its end. OnCreate grows the panel, announces it and
 * saves that it was shown. Either button plays a sound and starts the shrinking tween, whose end
 * destroys the object; the rate button first opens the store link and saves the game as rated.
 */
#include "services/rating/RateAppPanelController.h"

#include "engine/core/Saturating.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Device.h"

namespace gridlash {

void RateAppPanelController::Describe(Type<RateAppPanelController>& type) {
    type.Required("scalableContent", &RateAppPanelController::scalableContent);
    type.Operation("OnRateUsButtonPressed", &RateAppPanelController::OnRateUsButtonPressed);
    type.Operation("OnCancelButtonPressed", &RateAppPanelController::OnCancelButtonPressed);
    type.Operation("AppearPanel", &RateAppPanelController::AppearPanel);
    type.Operation("DisappearPanel", &RateAppPanelController::DisappearPanel);
}

void RateAppPanelController::OnCreate() {
    AppearPanel();
    // Leaves the content at scale 0 when OnCreate ends, whatever size it was built with.
    PanelScaleTween(0);
    GameActions::RateAppPanelCreated();

    UserPreferences& preferences = *UserPreferences::instance();
    // Stops at the highest value instead of wrapping round. Saving at once makes the showing count
    // even if the game is closed with the panel open.
    SaturatingIncrement(preferences.playerData.rateAppsShowed);
    preferences.Save();
}

void RateAppPanelController::OnRateUsButtonPressed() {
    AudioController::instance()->Play("snd_button");
    Device::OpenUrl(Globals::instance()->rateAppLink_Android);

    UserPreferences& preferences = *UserPreferences::instance();
    // Set by the press alone: nothing here learns whether a rating was given.
    preferences.playerData.gameRated = true;
    preferences.Save();
    DisappearPanel();
}

void RateAppPanelController::OnCancelButtonPressed() {
    AudioController::instance()->Play("snd_button");
    DisappearPanel();
}

void RateAppPanelController::AppearPanel() {
    // Unscaled time lets the panel open even while game time is stopped.
    StartTween({.time = 0.3f, .ease = Ease::OutQuad, .unscaled = true},
               &RateAppPanelController::PanelScaleTween);
}

void RateAppPanelController::DisappearPanel() {
    StartTween({.from = 1, .to = 0, .time = 0.2f, .ease = Ease::InQuad, .unscaled = true},
               &RateAppPanelController::PanelScaleTween,
               {this, &RateAppPanelController::OnDisappearPanelEnd});
}

}  // namespace gridlash
