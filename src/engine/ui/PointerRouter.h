#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace gridlash {

class Object;
class PointerTarget;

/// Turns the pointer's state into calls on the controls under it, and claims those presses from the level.
class PointerRouter {
public:
    /// The frontmost object of all canvases that catches a press at that point.
    static Object* HitTest(Vec2 screenPoint);

    /// The object whose targets would hear of that press.
    static Object* ReceiverAt(Vec2 screenPoint);

    /// Once a frame.
    void Route();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Tell(void (PointerTarget::*event)()) const;

    Handle<Object> receiver;
    std::vector<Handle<PointerTarget>> pressed;
    bool isOverReceiver = false;

    Handle<PointerTarget> grabbed;
    bool isDragging = false;
    Vec2 pressPoint{0};
    Vec2 lastPoint{0};
};

}  // namespace gridlash
