#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Runs its event list at even intervals.
class PropsTimeTrigger : public Component {
public:
    static void Describe(Type<PropsTimeTrigger>& type);

    /// A timer that is running already goes on beside the new one, and can no longer be stopped.
    void StartTriggering();
    void StopTriggering();

private:
    void OnStart() override;

    Routine Tick();
    Routine WaitOneTurn(float seconds);
    void TurnHand(float degrees);

    EventList<> timeTriggerEvent;
    bool startOnAwake = true;
    float startDelay = 2;
    float intervalTime = 2;
    /// Goes round once before each tick; may be left out.
    Handle<Object> hand;

    RoutineHandle timer;
};

}  // namespace gridlash
