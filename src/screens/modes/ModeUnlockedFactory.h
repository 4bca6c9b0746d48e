#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/modes/ModeUnlockedPanelController.h"

namespace gridlash {

/// Which panel announces a mode.
struct ModeUnlockedPanel {
    static void Describe(Type<ModeUnlockedPanel>& type);

    GameMode mode = GameMode::Non;
    Template panelPrefab;
};

/// Opens and announces the mode that a win has earned.
class ModeUnlockedFactory : public Component {
public:
    static void Describe(Type<ModeUnlockedFactory>& type);

    /// At most one mode a win; the main menu opens any other. Gives none when there is nothing to announce.
    ModeUnlockedPanelController* SpawnPanelIfGameModeUnlocked(int initialStars, int starsGained);
    /// Only shows the panel. Gives none for a mode that has no panel.
    ModeUnlockedPanelController* SpawnPanel(GameMode mode);

private:
    std::vector<ModeUnlockedPanel> panels;
};

}  // namespace gridlash
