#pragma once

#include "engine/ui/RectTransform.h"

namespace gridlash {

/// A panel that springs between a folded and an unfolded size, even while the game is paused.
class UI_FoldoutPanel : public Component {
public:
    static void Describe(Type<UI_FoldoutPanel>& type);

    /// Only from fully folded.
    void UnfoldPanel();
    void FoldPanel();
    bool IsUnfolded() const { return foldProgress == 1; }

private:
    void OnStart() override { SetFold(0); }
    void FoldTo(float progress);
    void SetFold(float progress);

    Vec2 UnfoldedPanelSize{0};
    Vec2 FoldedPanelSize{0};
    float animationTime = 0.3f;
    Handle<RectTransform> foldRectTransform;
    float foldProgress = 0;
};

}  // namespace gridlash
