/*
 * Finds the mode whose price a win has just reached, stores its unlock and creates its
 * announcement. SpawnPanelIfGameModeUnlocked makes the choice and changes the progress, while
 * SpawnPanel just looks up the panel and creates it.
 */
#include "screens/modes/ModeUnlockedFactory.h"

#include <algorithm>

#include "frame/core/GameActions.h"
#include "frame/levels/GameProgress.h"
#include "screens/modes/ModeThreshold.h"

namespace gridlash {

void ModeUnlockedPanel::Describe(Type<ModeUnlockedPanel>& type) {
    type.Field("mode", &ModeUnlockedPanel::mode);
    type.Field("panelPrefab", &ModeUnlockedPanel::panelPrefab);
}

void ModeUnlockedFactory::Describe(Type<ModeUnlockedFactory>& type) {
    type.Field("panels", &ModeUnlockedFactory::panels);
    type.Operation("SpawnPanel", &ModeUnlockedFactory::SpawnPanel);
}

ModeUnlockedPanelController* ModeUnlockedFactory::SpawnPanelIfGameModeUnlocked(int initialStars,
                                                                               int starsGained) {
    // When a win passes several prices, this order decides: the first of these modes that has a
    // panel is taken.
    for (const GameMode mode : {GameMode::Grenades, GameMode::Hard, GameMode::Puzzle}) {
        const int threshold = StarsToUnlockMode(mode);
        // With 28 stars and 3 gained, prices from 29 to 31 pass. A price of 28 was met before the
        // win, and 32 is still out of reach.
        if (threshold <= initialStars || threshold > initialStars + starsGained) continue;

        // The unlock is stored after the panel exists, so a mode without one keeps its progress
        // unchanged and the loop moves on.
        if (ModeUnlockedPanelController* panel = SpawnPanel(mode)) {
            GameProgress::instance()->GetProgress(mode).Unlock();
            GameActions::OnGameModeUnlocked(mode);
            return panel;
        }
    }
    return nullptr;
}

ModeUnlockedPanelController* ModeUnlockedFactory::SpawnPanel(GameMode mode) {
    const auto record = std::ranges::find(panels, mode, &ModeUnlockedPanel::mode);
    if (record == panels.end() || !record->panelPrefab) return nullptr;

    auto& panel = record->panelPrefab.Create<ModeUnlockedPanelController>();
    panel.ModeUnlocked = mode;
    return &panel;
}

}  // namespace gridlash
