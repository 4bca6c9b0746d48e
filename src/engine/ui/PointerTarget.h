#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/Element.h"

namespace gridlash {

/// Base of what reacts to the pointer. It hears of presses on its rectangle and on whatever is below it
/// in the tree, unless a nearer target does. Points are in screen pixels.
class PointerTarget : public Element {
public:
    static void Describe(Type<PointerTarget>& type);

    void SetInteractable(bool on) { interactable = on; }

    /// Running and interactable, and so is every group above it.
    bool IsPressable() const;
    bool CatchesPointer() const override { return true; }

    virtual void OnPointerDown() {}
    /// The held pointer left it, or a scroll view took the press over.
    virtual void OnPointerExit() {}
    /// The held pointer came back.
    virtual void OnPointerEnter() {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp() {}
    /// Pressed and released on it.
    virtual void OnClick() {}

    /// Drags and the wheel go to the nearest target that takes them.
    virtual bool TakesDrags() const { return false; }
    virtual void OnGrab(Vec2 /*point*/) {}
    virtual void OnDragBegin(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

    /// Whether a press on it calls "Type.Operation".
    virtual bool Calls(std::string_view /*typeAndOperation*/) const { return false; }

    bool interactable = true;
};

/// Passes the pointer's doings on to event lists.
class PointerTrigger : public PointerTarget {
public:
    static void Describe(Type<PointerTrigger>& type);

    void OnPointerDown() override { onPointerDown.Invoke(); }
    void OnPointerExit() override { onPointerExit.Invoke(); }
    void OnPointerUp() override { onPointerUp.Invoke(); }
    bool Calls(std::string_view typeAndOperation) const override;

private:
    EventList<> onPointerDown;
    EventList<> onPointerExit;
    EventList<> onPointerUp;
};

}  // namespace gridlash
