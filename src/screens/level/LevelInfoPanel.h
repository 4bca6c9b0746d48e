#pragma once

#include "engine/core/Asset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/levels/WorldsVisuals.h"

namespace gridlash {

/// The overlay that announces a level's number and then fades away.
class LevelInfoPanel : public Component {
public:
    /// The level announced last, so that a restart goes without.
    static inline int lastLevelID = -1;

    static void Describe(Type<LevelInfoPanel>& type);

    /// Shows the selected level.
    void Initialize();
    /// Covers the screen for `delay` seconds, then fades and destroys itself.
    void AnimatePanel(float delay);
    void SetStartingAnimationValues() { FadingTween(0); }

private:
    void OnCreate() override { FadingTween(0); }
    void FadingTween(float alpha) { ShadowPanel->alpha = alpha; }
    void RotatingTween(float degrees) { Referee->SetRotation(degrees); }
    void DestroyWinPanel() { Owner().Destroy(); }

    Handle<Label> levelIdText;
    Asset<WorldsVisuals> worldsVisuals;
    Handle<CanvasGroup> ShadowPanel;
    Handle<Object> Referee;
};

}  // namespace gridlash
