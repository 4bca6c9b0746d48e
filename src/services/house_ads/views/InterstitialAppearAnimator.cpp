/*
 * Animates the opacity and scale of a picture advert and its button. OnCreate hides both and
 * blocks input, AppearCanvas allows input and grows the picture, and its end starts AppearButton.
 * DisappearPanel plays both back together and then calls the completion action, which has to be
 * set by then. finalCanvasScale is read at every step of the picture's tween, so set it before
 * AppearCanvas.
 */
#include "services/house_ads/views/InterstitialAppearAnimator.h"

#include "frame/utilities/ObjectExtensions.h"

namespace gridlash {
namespace {

using Self = InterstitialAppearAnimator;

// In real time, or a paused game would be left under a panel that never becomes visible.
constexpr Tween<> canvasAppearing{.time = 0.4f, .ease = Ease::OutBack, .unscaled = true};
constexpr Tween<> buttonAppearing{.time = 0.5f, .ease = Ease::OutBack, .unscaled = true};
constexpr Tween<> disappearing{.from = 1, .to = 0, .time = 0.1f, .unscaled = true};
constexpr float smallestScale = 0.4f;

}  // namespace

void InterstitialAppearAnimator::Describe(Type<Self>& type) {
    type.State("finalCanvasScale", &Self::finalCanvasScale);
    type.Operation("AppearCanvas", &Self::AppearCanvas);
    type.Operation("AppearButton", &Self::AppearButton);
    type.Operation("DisappearPanel", &Self::DisappearPanel);
}

void InterstitialAppearAnimator::OnCreate() {
    canvasGroup = &Require<CanvasGroup>();
    adButton = &RequirePart(Owner(), "AdButtonImage");
    adButtonImage = &adButton->Require<Image>();
    adButtonText = &RequirePart<Label>(*adButton, "AdButtonText");
    adTransform = &RequirePart(Owner(), "AdImage");

    canvasGroup->interactable = false;
    SetCanvasAlpha(0);
    // Set directly, since OnCanvasTween(0) would leave the picture at 0.4 of its final scale.
    SetCanvasScale(0);
    OnButtonTween(0);
}

void InterstitialAppearAnimator::AppearCanvas() {
    canvasGroup->interactable = true;
    StartTween(canvasAppearing, &Self::OnCanvasTween, {this, &Self::AppearButton});
}

void InterstitialAppearAnimator::AppearButton() {
    StartTween(buttonAppearing, &Self::OnButtonTween);
}

void InterstitialAppearAnimator::DisappearPanel() {
    canvasGroup->interactable = false;
    // A tween still bringing the picture or button in would write the same alphas and scales as
    // the fade.
    StopTweens();
    StartTween(disappearing, &Self::OnDisappearPanelTween, {this, &Self::OnDisappearComplete});
}

void InterstitialAppearAnimator::OnCanvasTween(float value) {
    SetCanvasAlpha(value);
    // Unclamped, so that the overshoot of OutBack shows. With a final scale of 0.8, a value of 0.5
    // gives 0.7 * 0.8 = 0.56, and 1.1 gives 1.06 * 0.8 = 0.848.
    SetCanvasScale(LerpUnclamped(smallestScale, 1.0f, value) * finalCanvasScale);
}

void InterstitialAppearAnimator::OnButtonTween(float value) {
    SetButtonAlpha(value);
    SetButtonScale(value);
}

void InterstitialAppearAnimator::OnDisappearPanelTween(float value) {
    OnCanvasTween(value);
    OnButtonTween(value);
}

void InterstitialAppearAnimator::SetButtonAlpha(float alpha) {
    adButtonImage->SetAlpha(alpha);
    adButtonText->SetAlpha(alpha);
}

}  // namespace gridlash
