/*
 * Plays the entry of an end panel as five overlapping tweens that fade, slide, jump, stomp and
 * turn its parts. SetStartingAnimationValues records the layout and puts the parts in their first
 * pose; AnimateIN then starts the tweens, whose setters work from the recorded values, so it has
 * to come second. AnimateOUT plays nothing and destroys the panel at once.
 */
#include "screens/end_panels/EndPanelAnimation.h"

#include "engine/ui/Canvas.h"
#include "frame/levels/LevelData.h"

namespace gridlash {

void EndPanelAnimation::Describe(Type<EndPanelAnimation>& type) {
    type.Field("PanelAndStarsSlidingTime", &EndPanelAnimation::PanelAndStarsSlidingTime);
    type.Field("PanelAndStarsSlidingDelay", &EndPanelAnimation::PanelAndStarsSlidingDelay);
    type.Field("FadingTime", &EndPanelAnimation::FadingTime);
    type.Field("FadingDelay", &EndPanelAnimation::FadingDelay);
    type.Field("VuvuzelaTime", &EndPanelAnimation::VuvuzelaTime);
    type.Field("VuvuzelaDelay", &EndPanelAnimation::VuvuzelaDelay);
    type.Field("StompTime", &EndPanelAnimation::StompTime);
    type.Field("StompDelay", &EndPanelAnimation::StompDelay);
    type.Field("RotatingTime", &EndPanelAnimation::RotatingTime);
    type.Field("RotatingDelay", &EndPanelAnimation::RotatingDelay);
    type.Required("ShadowPanel", &EndPanelAnimation::ShadowPanel);
    type.Required("WinPanelGlow", &EndPanelAnimation::WinPanelGlow);
    type.Required("WinPanel", &EndPanelAnimation::WinPanel);
    type.Required("VuvuzelaSetup", &EndPanelAnimation::VuvuzelaSetup);
    type.Required("PlayerRenderer", &EndPanelAnimation::PlayerRenderer);
    type.Required("OutcomePanel", &EndPanelAnimation::OutcomePanel);
    type.Required("ButtonsContainer", &EndPanelAnimation::ButtonsContainer);
    type.State("WinPanelPos", &EndPanelAnimation::WinPanelPos);
    type.State("ButtonsContainerPos", &EndPanelAnimation::ButtonsContainerPos);
    type.State("PlayerRendererRot", &EndPanelAnimation::PlayerRendererRot);
    type.State("OutcomePanelRot", &EndPanelAnimation::OutcomePanelRot);
    type.Operation("AnimateOUT", &EndPanelAnimation::AnimateOUT);
}

void EndPanelAnimation::PrepareToShow(Rehearsed ending) {
    Canvas::PrepareToShow(Owner(), std::move(ending));
}

void EndPanelAnimation::SetStartingAnimationValues() {
    // Read before the setters below overwrite it. A second call ahead of the entry would record
    // the start position (0, 0) as the place to end, and the parts would no longer slide.
    WinPanelPos = WinPanel->AnchoredPosition();
    ButtonsContainerPos = ButtonsContainer->AnchoredPosition();
    PlayerRendererRot = PlayerRenderer->LocalRotation();
    OutcomePanelRot = OutcomePanel->LocalRotation();

    FadingTween(0);
    // SlidingTween and JumpingTween are virtual, so a subclass's versions also run here, at 0 and
    // before any tween has started.
    SlidingTween(0);
    StompingTween(0);
    RotatingTween(0);
    JumpingTween(0);
}

void EndPanelAnimation::AnimateIN(Callback<> onFadedIn) {
    // The fade begins at the present alpha, so a shadow that is already partly visible does not
    // jump. onFadedIn reports the end of the fade alone: by default at 0.3 seconds, while the
    // buttons go on until 0.6 + 0.4 = 1 second.
    StartTween({.from = ShadowPanel->alpha, .time = FadingTime, .delay = FadingDelay, .ease = Ease::Linear},
               &EndPanelAnimation::FadingTween, std::move(onFadedIn));
    StartTween({.time = PanelAndStarsSlidingTime, .delay = PanelAndStarsSlidingDelay, .ease = Ease::Linear},
               &EndPanelAnimation::SlidingTween);
    StartTween({.time = VuvuzelaTime, .delay = VuvuzelaDelay, .ease = Ease::OutBack},
               &EndPanelAnimation::JumpingTween);
    StartTween({.time = StompTime, .delay = StompDelay, .ease = Ease::OutBack},
               &EndPanelAnimation::StompingTween);
    StartTween({.time = RotatingTime, .delay = RotatingDelay}, &EndPanelAnimation::RotatingTween);
}

void EndPanelAnimation::SlidingTween(float progress) {
    WinPanel->SetAnchoredPosition(WinPanelPos * Clamp01(progress));
}

void EndPanelAnimation::JumpingTween(float progress) {
    VuvuzelaSetup->SetLocalScale(Vec2(progress));
}

void EndPanelAnimation::StompingTween(float progress) {
    // The buttons shrink from double size to 1. OutBack passes its target, so at a progress of 1.1
    // the scale dips to 0.9, while the clamped position stays at its end.
    ButtonsContainer->Owner().SetLocalScale(Vec2(2 - progress));
    ButtonsContainer->SetAnchoredPosition(ButtonsContainerPos * Clamp01(progress));
}

void EndPanelAnimation::RotatingTween(float progress) {
    PlayerRenderer->SetLocalScale(Vec2(progress));
    PlayerRenderer->SetLocalRotation(LerpAngle(PlayerRendererRot, 0, progress));
    OutcomePanel->SetLocalRotation(LerpAngle(OutcomePanelRot, 0, progress));
}

void EndPanelAnimation::SetGlow(float stars) {
    // The count is a float, so the fraction survives: one star of three gives an alpha of about
    // 0.33.
    WinPanelGlow->SetAlpha(stars / maxLevelStars);
}

}  // namespace gridlash
