/*
 * Slides the mode list in when it starts, and out again on a back action before destroying it.
 */
#include "screens/modes/GameModePanelController.h"

#include "frame/audio/AudioController.h"

namespace gridlash {

void GameModePanelController::Describe(Type<GameModePanelController>& type) {
    type.Extends<SlidingPanel>();
    type.State("screeWidth", &GameModePanelController::ScreenWidth);
    type.Operation("OnBackAction", &GameModePanelController::OnBackAction);
}

void GameModePanelController::OnStart() {
    SetStartingAnimationValues();
    ComeIn();
}

void GameModePanelController::OnBackAction() {
    AudioController::instance()->Play("snd_button");
    AnimatePanel(false);
    // Destruction waits for exitSeconds, because the panel must still exist while it slides out.
    Owner().DestroyAfter(exitSeconds);
}

}  // namespace gridlash
