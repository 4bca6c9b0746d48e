#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/utilities/Events.h"

namespace gridlash {

/// Lets a button or an animation destroy this object.
class DestroyObject : public Component {
public:
    static void Describe(Type<DestroyObject>& type);

    void Destroy();
};

/// Switches its object on when it is created.
class EnableOnAwake : public Component {
    void OnCreate() override;
};

/// Marks scenery that never moves. It does nothing while the game runs.
class EditorStaticBatching : public Component {};

/// Numbered event lists, for an animation to call.
class EventCaller : public Component {
public:
    static void Describe(Type<EventCaller>& type);

    /// Counts from 0; a number without a list does nothing.
    void CallEvent(int id);

private:
    std::vector<EventList<>> Events;
};

/// Loads the scene again when R is pressed.
class RestartScene : public Component {
public:
    static void Describe(Type<RestartScene>& type);

    void ReloadScene();

private:
    void OnFrame() override;
};

/// Calls an event list with a vector that the designer has set.
class Vector2Event : public Component {
public:
    static void Describe(Type<Vector2Event>& type);

    void Invoke();

private:
    Vec2 value{0};
    VectorValueEvent vector2Event;
};

}  // namespace gridlash
