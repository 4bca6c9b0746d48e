#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Passes an animation's events on to whatever the template has wired up.
class AnimationEvents : public Component {
public:
    static void Describe(Type<AnimationEvents>& type);

    void InvokeEvent() { firstEvent.Invoke(); }
    void InvokeSecondEvent() { secondEvent.Invoke(); }

private:
    EventList<> firstEvent;
    EventList<> secondEvent;
};

}  // namespace gridlash
