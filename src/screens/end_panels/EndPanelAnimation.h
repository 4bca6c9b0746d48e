#pragma once

#include "engine/render/Rehearsal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gridlash {

/// The entry of an end panel. Whatever slides starts at anchored position (0, 0) and ends where the template
/// has it; whatever turns starts as the template has it and ends upright.
class EndPanelAnimation : public Component {
public:
    static void Describe(Type<EndPanelAnimation>& type);

    void AnimateOUT() { DestroyWinPanel(); }

    /// On a panel that is built but hidden: has its pictures prepared at the sizes the entry shows them
    /// (EntryScales), taking what `ending` says.
    virtual void PrepareToShow(Rehearsed ending);

protected:
    void SetStartingAnimationValues();
    void AnimateIN(Callback<> onFadedIn = {});

    virtual void SlidingTween(float progress);
    virtual void JumpingTween(float progress);

    /// The glow is at full strength behind three stars.
    void SetGlow(float stars);

private:
    void FadingTween(float alpha) { ShadowPanel->alpha = alpha; }
    void StompingTween(float progress);
    void RotatingTween(float progress);
    void DestroyWinPanel() { Owner().Destroy(); }

    float PanelAndStarsSlidingTime = 0.25f;
    float PanelAndStarsSlidingDelay = 0;
    float FadingTime = 0.3f;
    float FadingDelay = 0;
    float VuvuzelaTime = 0.4f;
    float VuvuzelaDelay = 0.35f;
    float StompTime = 0.4f;
    float StompDelay = 0.6f;
    float RotatingTime = 0.6f;
    float RotatingDelay = 0.2f;

    Handle<CanvasGroup> ShadowPanel;
    Handle<Image> WinPanelGlow;
    Handle<RectTransform> WinPanel;
    Handle<Object> VuvuzelaSetup;
    Handle<Object> PlayerRenderer;
    Handle<Object> OutcomePanel;
    Handle<RectTransform> ButtonsContainer;

    Vec2 WinPanelPos{0};
    Vec2 ButtonsContainerPos{0};
    float PlayerRendererRot = 0;
    float OutcomePanelRot = 0;
};

}  // namespace gridlash
