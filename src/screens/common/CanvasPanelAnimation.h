/*
 * Keeps the state of a panel's show and hide animation around one progress number, with the canvas
 * groups to fade and the settings for timing, easing and scale. Visibility is answered from that
 * number but input from the canvas group itself, so at a progress of 0.5 the panel counts as
 * visible whatever its group says about input.
 */
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/core/Subject.h"

namespace gridlash {

/// Fades, moves and scales a panel together as it comes and goes.
class CanvasPanelAnimation : public Component {
public:
    static void Describe(Type<CanvasPanelAnimation>& type);

    void FadeIn();
    void FadeOut();

    /// From 0, hidden, to 1, shown. The panel takes input only at 1.
    void SetAnimationProgress(float progress);

    bool Visible() const { return animationProgress > 0; }
    bool Interactable() const { return canvasGroup->interactable; }
    // Changes the group's switch alone: the progress, and with it Visible, stays as it was. Needs
    // canvasGroup to be set.
    void SetInteractable(bool interactable) { canvasGroup->interactable = interactable; }

    Observable::Subject<> OnPanelHide;
    Observable::Subject<> OnPanelShow;

private:
    void OnCreate() override;
    void FadeTo(float progress, Ease ease, Callback<> done = {});
    void OnPanelHided();

    float animationProgress = 0;
    Handle<RectTransform> content;
    Handle<CanvasGroup> canvasGroup;
    std::vector<Handle<CanvasGroup>> childsGroups;
    Handle<Canvas> canvas;
    Vec2 visibleAnchoredPosition{0};
    Vec2 hidedAnchoredPosition{0};
    Ease fadeInEaseType = Ease::Linear;
    Ease fadeOutEaseType = Ease::Linear;
    bool visibleOnStart = false;
    bool destroyOnHide = false;
    float animationTime = 0.35f;
    float delay = 0.1f;
    float alphaAnimationScale = 1;
    float minimalAnimationScale = 0.7f;
    float maximalAnimationScale = 1;
    bool ignoreTimeScale = false;
};

}  // namespace gridlash
