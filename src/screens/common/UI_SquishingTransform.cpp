/*
 * Runs an endless routine that squashes the target, with each squash chaining its own release
 * through the tween's completion callback. Both halves feed SquishingTween an offset from the
 * scale recorded at the start, so errors do not add up over the rounds.
 */
#include "screens/common/UI_SquishingTransform.h"

namespace gridlash {

void UI_SquishingTransform::Describe(Type<UI_SquishingTransform>& type) {
    type.Required("targetTransform", &UI_SquishingTransform::targetTransform);
    type.Field("squishStrength", &UI_SquishingTransform::squishStrength);
    type.Field("squishingTime", &UI_SquishingTransform::squishingTime);
    type.Field("squishingStartDelay", &UI_SquishingTransform::squishingStartDelay);
    type.Field("squishingIntersectionDelay", &UI_SquishingTransform::squishingIntersectionDelay);
    type.Field("squishEase", &UI_SquishingTransform::squishEase);
    type.State("startingScale", &UI_SquishingTransform::startingScale);
    type.Operation("SquishSkinButton", &UI_SquishingTransform::SquishSkinButton);
}

void UI_SquishingTransform::OnStart() {
    startingScale = targetTransform->LocalScale();
    StartSquishing();
}

Routine UI_SquishingTransform::SquishForever() {
    co_await Seconds(squishingStartDelay);
    while (true) {
        SquishSkinButton(true);
        // The wait covers squash and release as well as the rest: by default 0.4 + 1 = 1.4
        // seconds.
        co_await Seconds(squishingTime + squishingIntersectionDelay);
    }
}

void UI_SquishingTransform::SquishSkinButton(bool squish) {
    Tween<> tween{.from = squishStrength, .to = 0, .time = squishingTime / 2, .ease = squishEase};
    Callback<> release;
    // A squash runs from 0 to squishStrength and then calls back with false; the release keeps the
    // empty callback, which ends the chain.
    if (squish) {
        std::swap(tween.from, tween.to);
        release = {this, [this] { SquishSkinButton(false); }};
    }
    StartTween(tween, &UI_SquishingTransform::SquishingTween, release);
}

void UI_SquishingTransform::SquishingTween(float amount) {
    // Width gains what height loses: from a scale of (1, 1), an amount of 0.2 gives (1.2, 0.8).
    targetTransform->SetLocalScale(startingScale + Vec2(amount, -amount));
}

}  // namespace gridlash
