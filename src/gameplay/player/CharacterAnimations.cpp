/*
 * Takes the arm's rotation at creation as its rest and turns the arm back there once aiming has
 * stopped and the delay has passed. Both aim methods stop the routine held in the one handle, so a
 * new aim calls off a return and two returns never turn the arm at once.
 */
#include "gameplay/player/CharacterAnimations.h"

namespace gridlash {

void CharacterAnimations::Describe(Type<CharacterAnimations>& type) {
    type.Required("armTransform", &CharacterAnimations::armTransform);
    type.Field("armReturnAnimationTime", &CharacterAnimations::armReturnAnimationTime);
    type.Field("animationDelay", &CharacterAnimations::animationDelay);
    type.State("targetRotation", &CharacterAnimations::targetRotation);
    type.Operation("OnAiming", &CharacterAnimations::OnAiming);
    type.Operation("OnStopAiming", &CharacterAnimations::OnStopAiming);
}

void CharacterAnimations::OnCreate() {
    targetRotation = armTransform->Rotation();
    wait = animationDelay;
}

void CharacterAnimations::OnAiming() {
    StopRoutine(armReturnCoroutine);
}

void CharacterAnimations::OnStopAiming() {
    StopRoutine(armReturnCoroutine);
    armReturnCoroutine = StartRoutine(ReturnArm());
}

Routine CharacterAnimations::ReturnArm() {
    co_await Seconds(wait);
    // Read after the wait, so the turn starts from wherever the arm is by then.
    const float startRotation = armTransform->Rotation();
    for (float elapsed = 0; elapsed < armReturnAnimationTime; elapsed += Time::Delta()) {
        armTransform->SetRotation(LerpAngle(startRotation, targetRotation, elapsed / armReturnAnimationTime));
        co_await NextFrame();
    }
    // The loop ends before its fraction reaches 1, and does not run at all for a time of 0.
    armTransform->SetRotation(targetRotation);
}

}  // namespace gridlash
