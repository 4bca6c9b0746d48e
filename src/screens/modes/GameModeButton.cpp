/*
 * Shows a mode's button as open or locked, and can play the change between the two. SetUnlocked
 * writes the price first, then either calls ShowOpen at once or starts the routine, which calls it
 * twice with a wait between.
 */
#include "screens/modes/GameModeButton.h"

#include "engine/ui/Label.h"
#include "frame/core/Globals.h"
#include "screens/modes/ModeThreshold.h"

namespace gridlash {
namespace {

constexpr double secondsBeforeBurst = 1;

}  // namespace

void GameModeButton::Describe(Type<GameModeButton>& type) {
    type.Needs<Button>();
    type.Field("gameMode", &GameModeButton::gameMode);
    type.Required("starsRequired", &GameModeButton::starsRequired);
    type.Field("explosionParticles", &GameModeButton::explosionParticles);
    type.Operation("UnlockExplosionAnimation", &GameModeButton::UnlockExplosionAnimation);
}

void GameModeButton::SetUnlocked(bool unlock, bool withExplosion) {
    if (auto* price = starsRequired->Owner().GetInChildren<Label>(true)) {
        price->SetText(std::to_string(StarsToUnlockMode(gameMode)));
    }
    // unlockAll overrides a false unlock, so withExplosion can start the burst in that case too.
    const bool unlocked = unlock || Globals::instance()->unlockAll;
    if (unlocked && withExplosion) {
        StartRoutine(UnlockExplosionAnimation());
    } else {
        ShowOpen(unlocked);
    }
}

Routine GameModeButton::UnlockExplosionAnimation() {
    ShowOpen(false);
    co_await Seconds(secondsBeforeBurst);
    if (explosionParticles) explosionParticles->Owner().SetActive(true);
    ShowOpen(true);
}

// Keeps the two in opposite states: the button can be pressed exactly when the badge is hidden.
void GameModeButton::ShowOpen(bool open) {
    modeButton->SetInteractable(open);
    starsRequired->Owner().SetActive(!open);
}

}  // namespace gridlash
