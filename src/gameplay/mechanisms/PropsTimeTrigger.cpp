/*
 * Runs an event list after a first delay and then again after each interval, with an optional
 * clock hand turning meanwhile. Tick loops without end, so only StopTriggering finishes it,
 * through the handle that StartTriggering stored.
 */
#include "gameplay/mechanisms/PropsTimeTrigger.h"

namespace gridlash {

void PropsTimeTrigger::Describe(Type<PropsTimeTrigger>& type) {
    type.Field("timeTriggerEvent", &PropsTimeTrigger::timeTriggerEvent);
    type.Field("startOnAwake", &PropsTimeTrigger::startOnAwake);
    type.Field("startDelay", &PropsTimeTrigger::startDelay);
    type.Field("intervalTime", &PropsTimeTrigger::intervalTime);
    type.Field("hand", &PropsTimeTrigger::hand);
    type.Operation("StartTriggering", &PropsTimeTrigger::StartTriggering);
    type.Operation("StopTriggering", &PropsTimeTrigger::StopTriggering);
}

void PropsTimeTrigger::StartTriggering() {
    timer = StartRoutine(Tick());
}

void PropsTimeTrigger::StopTriggering() {
    StopRoutine(timer);
    // The hand turns by a tween of its own, which stopping the routine does not cover.
    StopTweens();
}

void PropsTimeTrigger::OnStart() {
    if (startOnAwake) StartTriggering();
}

Routine PropsTimeTrigger::Tick() {
    // The delay turns the hand too. With a delay of 1 and an interval of 2, the list runs at about
    // 1, 3 and 5 seconds.
    co_await WaitOneTurn(startDelay);
    while (true) {
        timeTriggerEvent.Invoke();
        co_await WaitOneTurn(intervalTime);
    }
}

Routine PropsTimeTrigger::WaitOneTurn(float seconds) {
    constexpr float clockwiseTurn = -360;
    // The tween runs beside the wait and lasts equally long, so the hand completes its circle as
    // the list is due. Without a hand the timing is the same.
    if (hand)
        StartTween({.to = clockwiseTurn, .time = seconds, .ease = Ease::Linear}, &PropsTimeTrigger::TurnHand);
    co_await Seconds(seconds);
}

void PropsTimeTrigger::TurnHand(float degrees) {
    hand->SetLocalRotation(degrees);
}

}  // namespace gridlash
