#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/levels/GameMode.h"

namespace gridlash {

/// One mode on the mode panel: the stars won in it, or those still missing to open it.
class GameModePanelButton : public Component {
public:
    static void Describe(Type<GameModePanelButton>& type);

    void ButtonClicked();

    /// Shows the mode open or locked, with its stars, as the player's progress has it.
    void Dress() override;

private:
    bool IsOpen() const;
    void OnCreate() override;

    GameMode gameMode = GameMode::Non;
    Template pickerPrefab;
    Handle<Object> starsPanel;
    Handle<Label> allStarsText;
    Handle<Object> starsToUnlockPanel;
    Handle<Label> starsToUnlockText;
};

}  // namespace gridlash
