/*
 * Shows and hides a panel by moving a single progress value between 0, hidden, and 1, visible.
 * FadeIn and FadeOut start a tween that feeds SetAnimationProgress, which derives the alpha,
 * position, scale and canvas state from that value. OnCreate must have found the canvas and the
 * groups before any progress is set.
 */
#include "screens/common/CanvasPanelAnimation.h"

namespace gridlash {

void CanvasPanelAnimation::Describe(Type<CanvasPanelAnimation>& type) {
    type.Needs<Canvas>();
    type.Needs<CanvasGroup>();
    type.State("animationProgress", &CanvasPanelAnimation::animationProgress);
    type.Required("content", &CanvasPanelAnimation::content);
    type.Field("visibleAnchoredPosition", &CanvasPanelAnimation::visibleAnchoredPosition);
    type.Field("hidedAnchoredPosition", &CanvasPanelAnimation::hidedAnchoredPosition);
    type.Field("fadeInEaseType", &CanvasPanelAnimation::fadeInEaseType);
    type.Field("fadeOutEaseType", &CanvasPanelAnimation::fadeOutEaseType);
    type.Field("visibleOnStart", &CanvasPanelAnimation::visibleOnStart);
    type.Field("destroyOnHide", &CanvasPanelAnimation::destroyOnHide);
    type.Field("animationTime", &CanvasPanelAnimation::animationTime);
    type.Field("delay", &CanvasPanelAnimation::delay);
    type.Field("alphaAnimationScale", &CanvasPanelAnimation::alphaAnimationScale);
    type.Field("minimalAnimationScale", &CanvasPanelAnimation::minimalAnimationScale);
    type.Field("maximalAnimationScale", &CanvasPanelAnimation::maximalAnimationScale);
    type.Field("ignoreTimeScale", &CanvasPanelAnimation::ignoreTimeScale);
    type.Operation("FadeIn", &CanvasPanelAnimation::FadeIn);
    type.Operation("FadeOut", &CanvasPanelAnimation::FadeOut);
    type.Operation("SetAnimationProgress", &CanvasPanelAnimation::SetAnimationProgress);
}

void CanvasPanelAnimation::OnCreate() {
    canvasGroup = &Require<CanvasGroup>();
    // Collected once, so groups added to the children later do not follow the fade.
    for (CanvasGroup* group : Owner().GetAllInChildren<CanvasGroup>()) childsGroups.emplace_back(group);
    canvas = &Require<Canvas>();
    SetAnimationProgress(visibleOnStart ? 1 : 0);
}

// Progress may leave the range 0 to 1 when an ease overshoots: at 1.1 the content goes a tenth
// past its visible place, while alpha stays clamped. With an alpha scale of 2, the panel is opaque
// from progress 0.5 on. It takes input only at exactly 1.
void CanvasPanelAnimation::SetAnimationProgress(float progress) {
    animationProgress = progress;
    canvasGroup->alpha = Clamp01(alphaAnimationScale * progress);
    SetInteractable(progress == 1);
    content->SetAnchoredPosition(LerpUnclamped(hidedAnchoredPosition, visibleAnchoredPosition, progress));
    content->Owner().SetLocalScale(
        Vec2(LerpUnclamped(minimalAnimationScale, maximalAnimationScale, progress)));
    canvas->SetEnabled(destroyOnHide || Visible());
    for (CanvasGroup* group : childsGroups) {
        if (group) group->alpha = canvasGroup->alpha;
    }
    // Rises whenever progress is set to 1, so also from OnCreate for a panel that starts visible.
    if (progress == 1) OnPanelShow.Rise();
}

void CanvasPanelAnimation::FadeIn() {
    FadeTo(1, fadeInEaseType);
}

void CanvasPanelAnimation::FadeOut() {
    FadeTo(0, fadeOutEaseType, {this, &CanvasPanelAnimation::OnPanelHided});
}

// Stops the running fade first, as two tweens would both set the progress. The new one starts from
// the present value, so turning back at 0.4 makes no jump, yet still takes the full animationTime.
void CanvasPanelAnimation::FadeTo(float progress, Ease ease, Callback<> done) {
    StopTweens();
    StartTween({animationProgress, progress, animationTime, delay, ease, ignoreTimeScale},
               &CanvasPanelAnimation::SetAnimationProgress, std::move(done));
}

// Runs at the end of FadeOut; setting progress to 0 directly does not raise OnPanelHide. Listeners
// are told before the owner is destroyed.
void CanvasPanelAnimation::OnPanelHided() {
    OnPanelHide.Rise();
    if (destroyOnHide) Owner().Destroy();
}

}  // namespace gridlash
