#pragma once

#include "engine/ui/CanvasGroup.h"

namespace gridlash {

/// Brings a pop-up in and out: the background darkens, the panel slides, its banner unrolls and the exit
/// button pops. Its owner calls `SetStartingValues` and then `AppearPopUp`.
class PopUpPanelAnimator : public Component {
public:
    static void Describe(Type<PopUpPanelAnimator>& type);

    /// Takes the pop-up as it stands for its finished look, and hides it.
    void SetStartingValues();
    void AppearPopUp();

    /// Ends with the pop-up destroyed.
    void DisappearPopUp();

private:
    void SlidingTween(Vec2 position) { panelTransform->SetAnchoredPosition(position); }
    void ExtendingTween(float height) { panelContentTransform->SetHeight(height); }
    void FadingShadowTween(float alpha) { backgroundCanvasGroup->alpha = alpha; }
    void PoppingExitButtonTween(float size);

    /// Optional.
    Handle<RectTransform> exitButtonTransform;
    Handle<RectTransform> panelTransform;
    Handle<RectTransform> panelContentTransform;
    Handle<RectTransform> backgroundTransform;
    Handle<CanvasGroup> backgroundCanvasGroup;
    Handle<CanvasGroup> exitButtonCanvasGroup;
    Vec2 panelStartingPos{0};
    Vec2 panelFinishingPos{0};
    float panelContentStartingHeight = 0;
    float panelContentFinishingHeight = 0;
};

}  // namespace gridlash
