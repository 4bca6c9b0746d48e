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

private:
    void OnCreate() override;

    GameMode gameMode = GameMode::Non;
    Template pickerPrefab;
    Handle<Object> starsPanel;
    Handle<Label> allStarsText;
    Handle<Object> starsToUnlockPanel;
    Handle<Label> starsToUnlockText;
    Handle<Button> button;
};

}  // namespace gridlash
