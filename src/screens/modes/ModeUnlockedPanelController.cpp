/*
 * Fades in the announcement of a mode, then either fades it out or leads to the main menu. The
 * chosen mode travels in static fields of MainMenuController, which do not depend on this panel
 * surviving the scene change.
 */
#include "screens/modes/ModeUnlockedPanelController.h"

#include "frame/audio/AudioController.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/menu/MainMenuController.h"

namespace gridlash {

void ModeUnlockedPanelController::Describe(Type<ModeUnlockedPanelController>& type) {
    type.Needs<CanvasPanelAnimation>();
    type.State("ModeUnlocked", &ModeUnlockedPanelController::ModeUnlocked);
    type.Operation("OnGoToModeButtonPressed", &ModeUnlockedPanelController::OnGoToModeButtonPressed);
    type.Operation("OnBackAction", &ModeUnlockedPanelController::OnBackAction);
}

void ModeUnlockedPanelController::OnCreate() {
    panelAnimation = &Require<CanvasPanelAnimation>();
    BackManager::instance()->RegisterObject(this);
}

void ModeUnlockedPanelController::OnGoToModeButtonPressed() {
    // Both fields are written before LoadScene, so they are in place whenever the new scene reads
    // them.
    MainMenuController::hasToOpenPicker = true;
    MainMenuController::modeUnlocked = ModeUnlocked;
    AudioController::instance()->Play("snd_button");
    LoadingCanvasController::LoadScene("MainMenu");
}

void ModeUnlockedPanelController::OnBackAction() {
    // Returning before the sound keeps an ignored press silent as well.
    if (!panelAnimation->Interactable()) return;
    panelAnimation->FadeOut();
    AudioController::instance()->Play("snd_button");
}

}  // namespace gridlash
