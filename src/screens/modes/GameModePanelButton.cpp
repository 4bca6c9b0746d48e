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

void GameModePanelButton::OnCreate() {
    button = &Require<Button>();
    const int missingStars = StarsToUnlockMode(gameMode) - GameProgress::instance()->AcquiredStarsCount();
    const bool unlocked = missingStars <= 0 || Globals::instance()->unlockAll;
    button->SetInteractable(unlocked);
    starsPanel->SetActive(unlocked);
    starsToUnlockPanel->SetActive(!unlocked);
    if (!unlocked) {
        starsToUnlockText->SetText(std::to_string(missingStars));
        return;
    }

    GameModeProgress& progress = GameProgress::instance()->GetProgress(gameMode);
    if (!progress.IsUnlocked()) progress.Unlock();
    allStarsText->SetText(ModeStarsCounter::Tally({gameMode}));
}

void GameModePanelButton::ButtonClicked() {
    AudioController::instance()->Play("snd_button");
    pickerPrefab.Create<UI_LevelPicker>().InitializeLevelPicker(gameMode);
}

}  // namespace gridlash
