/*
 * Shows a mode as open or locked by comparing its price with the stars won so far, and creates a
 * level picker for it when pressed. IsOpen makes that decision for both OnCreate, which stores a
 * first unlock, and Dress, which chooses between the two star panels.
 */
#include "screens/modes/GameModePanelButton.h"

#include "frame/audio/AudioController.h"
#include "frame/core/Globals.h"
#include "frame/levels/GameProgress.h"
#include "screens/modes/ModeStarsCounter.h"
#include "screens/modes/ModeThreshold.h"
#include "screens/picker/UI_LevelPicker.h"

namespace gridlash {

void GameModePanelButton::Describe(Type<GameModePanelButton>& type) {
    type.Needs<Button>();
    type.Field("gameMode", &GameModePanelButton::gameMode);
    type.Required("pickerPrefab", &GameModePanelButton::pickerPrefab);
    type.Required("starsPanel", &GameModePanelButton::starsPanel);
    type.Required("allStarsText", &GameModePanelButton::allStarsText);
    type.Required("starsToUnlockPanel", &GameModePanelButton::starsToUnlockPanel);
    type.Required("starsToUnlockText", &GameModePanelButton::starsToUnlockText);
    type.Operation("ButtonClicked", &GameModePanelButton::ButtonClicked);
}

// Reaching the price exactly is enough: at a price of 30, 30 stars open the mode and 29 do not.
// The stored unlock is not consulted here.
bool GameModePanelButton::IsOpen() const {
    return StarsToUnlockMode(gameMode) <= GameProgress::instance()->AcquiredStarsCount() ||
           Globals::instance()->unlockAll;
}

void GameModePanelButton::OnCreate() {
    // A mode that the stars have opened is opened for good the first time it is shown.
    GameModeProgress& progress = GameProgress::instance()->GetProgress(gameMode);
    // IsOpen is also true under unlockAll, so the unlock is stored in that case as well.
    if (IsOpen() && !progress.IsUnlocked()) progress.Unlock();
    Dress();
}

void GameModePanelButton::Dress() {
    const bool open = IsOpen();
    Require<Button>().SetInteractable(open);
    starsPanel->SetActive(open);
    starsToUnlockPanel->SetActive(!open);
    if (open) {
        allStarsText->SetText(ModeStarsCounter::Tally({gameMode}));
    } else {
        // Above zero in this branch, since a locked mode costs more than the player has: a price
        // of 30 with 22 stars shows 8.
        const int missingStars = StarsToUnlockMode(gameMode) - GameProgress::instance()->AcquiredStarsCount();
        starsToUnlockText->SetText(std::to_string(missingStars));
    }
}

void GameModePanelButton::ButtonClicked() {
    AudioController::instance()->Play("snd_button");
    pickerPrefab.Create<UI_LevelPicker>().InitializeLevelPicker(gameMode);
}

}  // namespace gridlash
