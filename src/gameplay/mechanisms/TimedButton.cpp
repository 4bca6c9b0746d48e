/*
 * Runs each press as one coroutine. PressButton sets isPressed, shifts the pushed object and
 * starts RunDown, which turns the needle out, fires OnUnpressed, turns the needle back and only
 * then clears isPressed. Listeners of OnUnpressed therefore run while the button still refuses a
 * new press.
 */
#include "gameplay/mechanisms/TimedButton.h"

namespace gridlash {

void TimedButton::Describe(Type<TimedButton>& type) {
    type.Field("timeToUnpress", &TimedButton::timeToUnpress);
    type.Field("unpressAnimationTime", &TimedButton::unpressAnimationTime);
    type.Required("pushTransform", &TimedButton::pushTransform);
    type.Field("pressedOffset", &TimedButton::pressedOffset);
    type.Required("arrowTransform", &TimedButton::arrowTransform);
    type.Field("arrowRotationMinMax", &TimedButton::arrowRotationMinMax);
    type.Field("OnPressed", &TimedButton::OnPressed);
    type.Field("OnUnpressed", &TimedButton::OnUnpressed);
    type.State("isPressed", &TimedButton::isPressed);
    type.State("arrowStartRotation", &TimedButton::arrowStartRotation);
    type.State("arrowEndRotation", &TimedButton::arrowEndRotation);
    type.Operation("PressButton", &TimedButton::PressButton);
}

void TimedButton::PressButton() {
    if (isPressed) return;
    // Set before the event goes out, so that a listener that presses again returns at once instead
    // of adding the offset twice.
    isPressed = true;
    OnPressed.Invoke();
    pushTransform->SetLocalPosition(pushTransform->LocalPosition() + pressedOffset);
    StartRoutine(RunDown());
}

void TimedButton::OnCreate() {
    renderer = Get<SpriteRenderer>();
    arrowStartRotation = arrowRotationMinMax.x;
    arrowEndRotation = arrowRotationMinMax.y;
    arrowTransform->SetLocalRotation(arrowStartRotation);
}

Routine TimedButton::RunDown() {
    co_await TurnNeedle(arrowStartRotation, arrowEndRotation, timeToUnpress);
    OnUnpressed.Invoke();
    co_await TurnNeedle(arrowEndRotation, arrowStartRotation, unpressAnimationTime);
    pushTransform->SetLocalPosition(pushTransform->LocalPosition() - pressedOffset);
    // The last step of the turn can stop short of its full time, so the exact angle is set here.
    arrowTransform->SetLocalRotation(arrowStartRotation);
    isPressed = false;
}

Routine TimedButton::TurnNeedle(float from, float to, float seconds) {
    // With zero seconds the body still runs once, at time 0, and the fraction 1 puts the needle at
    // its end without a division by zero.
    for (float time = 0; time <= seconds; time += Time::Delta()) {
        arrowTransform->SetLocalRotation(LerpAngle(from, to, seconds > 0 ? time / seconds : 1));
        co_await NextFrame();
    }
}

}  // namespace gridlash
