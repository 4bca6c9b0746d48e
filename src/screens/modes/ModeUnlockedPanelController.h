#pragma once

#include "frame/core/BackManager.h"
#include "frame/levels/GameMode.h"
#include "screens/common/CanvasPanelAnimation.h"

namespace gridlash {

/// Tells the player of a new mode and offers the way to its levels.
class ModeUnlockedPanelController : public Component, public IBackAction {
public:
    static void Describe(Type<ModeUnlockedPanelController>& type);

    void OnGoToModeButtonPressed();
    /// Also the close button. Ignored unless the panel is fully shown.
    void OnBackAction() override;

    GameMode ModeUnlocked = GameMode::Non;

private:
    void OnCreate() override;
    void OnStart() override { panelAnimation->FadeIn(); }

    Handle<CanvasPanelAnimation> panelAnimation;
};

}  // namespace gridlash
