/*
 * Answers the restart and menu buttons that the level screens share: each plays the click and
 * raises a GameActions event, leaving the change of level or scene to whoever listens.
 */
#include "screens/level/LevelScreen.h"

#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "screens/end_panels/GameEndPermissions.h"

namespace gridlash {

void LevelScreen::Describe(Type<LevelScreen>& type) {
    type.Field("exitButton", &LevelScreen::exitButton);
    type.Field("restartButton", &LevelScreen::restartButton);
    type.Field("bullets", &LevelScreen::bullets);
    type.Operation("OnRestart", &LevelScreen::OnRestart);
    type.Operation("OnBackToMainMenu", &LevelScreen::OnBackToMainMenu);
}

void LevelScreen::OnRestart() {
    // Also counts as a completed game, and so moves the pacing of the other adverts and the rating
    // panel.
    GameEndPermissions::ShowRestartAd();
    AudioController::instance()->Play("snd_button");
    GameActions::OnRestartLevel.Rise();
}

void LevelScreen::OnBackToMainMenu() {
    AudioController::instance()->Play("snd_button");
    GameActions::OnBackToMenu.Rise();
}

}  // namespace gridlash
