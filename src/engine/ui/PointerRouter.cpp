/*
 * Turns the pointer's state into calls on the targets under it, one press at a time. Press finds
 * two parties separately: `grabbed`, the nearest target that takes drags, and `pressed`, the
 * pressable targets on the nearest object that has any running ones. Move tells `pressed` when the
 * pointer leaves or returns, until a drag begins and takes the press from them. Release ends both
 * and resets the state.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget.h"

namespace gridlash {
namespace {

/// How far a press must travel to become a drag, as a fraction of the screen's width.
constexpr float dragThreshold = 0.02f;

// Handles rather than pointers, because an event may destroy a target that is still to be told;
// users of the list check for null.
std::vector<Handle<PointerTarget>> TargetsOn(const Object& object) {
    std::vector<Handle<PointerTarget>> targets;
    for (const auto& component : object.Components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && target->IsRunning()) targets.emplace_back(target);
    }
    return targets;
}

/// What lies on one canvas does not reach the controls of a canvas around it.
Object* NextOutwards(const Object& object) {
    // The canvas's own object is still looked at; the walk ends after it.
    return object.Get<Canvas>() ? nullptr : object.Parent();
}

Object* ReceiverOf(Object* hit) {
    while (hit && TargetsOn(*hit).empty()) hit = NextOutwards(*hit);
    return hit;
}

PointerTarget* DragTargetOf(const Object* hit) {
    for (; hit; hit = NextOutwards(*hit)) {
        for (PointerTarget* target : TargetsOn(*hit)) {
            if (target->TakesDrags() && target->IsPressable()) return target;
        }
    }
    return nullptr;
}

}  // namespace

Object* PointerRouter::HitTest(Vec2 screenPoint) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(screenPoint)) return nullptr;
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    // Walked from the back, so the highest order is asked first, and among equal orders the one
    // found last.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* hit = (*canvas)->IsRunning() ? (*canvas)->HitTest(screenPoint) : nullptr) return hit;
    }
    return nullptr;
}

Object* PointerRouter::ReceiverAt(Vec2 screenPoint) {
    return ReceiverOf(HitTest(screenPoint));
}

void PointerRouter::Route() {
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        Press(point);
    } else if (Input::PointerHeld() || Input::PointerWentUp()) {
        // Before Release, so that movement in the last frame can still begin a drag and prevent
        // the click.
        Move(point);
        if (Input::PointerWentUp()) Release(point);
    } else if (Input::Wheel() != 0) {
        if (PointerTarget* target = DragTargetOf(HitTest(point))) target->OnWheel(Input::Wheel());
    }
}

void PointerRouter::Press(Vec2 point) {
    *this = {};
    Object* hit = HitTest(point);
    if (!hit) return;
    // Claimed for whatever was hit, even if nothing there reacts to presses.
    Input::ClaimPress();
    pressPoint = lastPoint = point;

    grabbed = DragTargetOf(hit);
    if (grabbed) grabbed->OnGrab(point);

    receiver = ReceiverOf(hit);
    if (!receiver) return;
    isOverReceiver = true;
    pressed = TargetsOn(*receiver);
    // The receiver stays the same even if none of its targets is pressable: the press does not
    // pass on to an object further out.
    std::erase_if(pressed, [](const PointerTarget* target) { return !target->IsPressable(); });
    Tell(&PointerTarget::OnPointerDown);
}

void PointerRouter::Move(Vec2 point) {
    if (point == std::exchange(lastPoint, point)) return;

    // On a screen 1000 pixels wide the pointer must get more than 20 pixels away from where it was
    // pressed.
    if (grabbed && !isDragging && glm::distance(point, pressPoint) > dragThreshold * Screen::Size().x) {
        isDragging = true;
        if (isOverReceiver) Tell(&PointerTarget::OnPointerExit);
        // With nobody left in `pressed`, Release sends neither OnPointerUp nor OnClick after a
        // drag.
        pressed.clear();
        // Begins at the point of the press; OnDrag follows in the same call with the present
        // point, so the distance up to the threshold is not lost.
        grabbed->OnDragBegin(pressPoint);
    }
    if (grabbed && isDragging) grabbed->OnDrag(point);

    if (pressed.empty()) return;
    const bool isOver = receiver && ReceiverAt(point) == receiver;
    if (isOver != std::exchange(isOverReceiver, isOver)) {
        Tell(isOver ? &PointerTarget::OnPointerEnter : &PointerTarget::OnPointerExit);
    }
}

void PointerRouter::Release(Vec2 point) {
    // Also told when no drag began, so it pairs with OnGrab rather than with OnDragBegin.
    if (grabbed) grabbed->OnDragEnd();
    if (!pressed.empty()) {
        // Something may have covered it under a resting finger.
        const bool isOver = receiver && ReceiverAt(point) == receiver;
        if (isOverReceiver && !isOver) Tell(&PointerTarget::OnPointerExit);
        Tell(&PointerTarget::OnPointerUp);
        for (PointerTarget* target : pressed) {
            // Checked anew for each target, since OnPointerUp or the click of one before it may
            // have removed it or switched it off.
            if (isOver && target && target->IsPressable()) target->OnClick();
        }
    }
    *this = {};
}

void PointerRouter::Tell(void (PointerTarget::*event)()) const {
    for (PointerTarget* target : pressed) {
        if (target) (target->*event)();
    }
}

}  // namespace gridlash
