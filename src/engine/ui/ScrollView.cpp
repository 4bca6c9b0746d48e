/*
 * Scrolls content along one axis by changing its anchored position, which Limits bounds at both
 * ends. Pointer events set the position directly during a drag, while the wheel only adds to a
 * distance still to travel. OnLateFrame then either measures the drag's speed or, with no drag
 * going on, lets Coast apply inertia, wheel travel and the spring back from beyond an end. It
 * reports the content's place last, so listeners hear of a frame's movement once.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/ui/LayoutRule.h"

namespace gridlash {
namespace {

constexpr float wheelStep = 220;
constexpr float pullStiffness = 0.55f;

// Rates of exponential decay, per second.
constexpr float friction = 2.4f;
constexpr float frictionBeyondEnd = 26;
constexpr float springRate = 12;
constexpr float wheelRate = 16;
constexpr float velocitySmoothing = 18;

// Anything less counts as nothing.
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.1f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far content follows a finger that pulls it beyond an end: ever less, and never a whole view.
float Stretched(float pull, float view) {
    // A pull of 1000 in a view of 550 moves the content by 275.
    return pull * pullStiffness * view / (std::abs(pull) * pullStiffness + view);
}

/// The pull that stretches it that far.
float PullFor(float stretch, float view) {
    // The inverse of Stretched: 275 in a view of 550 gives 1000 again. The lower bound of 1 keeps
    // the divisor above zero when the stretch reaches the whole view.
    return stretch * view / (pullStiffness * std::max(view - std::abs(stretch), 1.0f));
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<PointerTarget>();
    type.Required("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
    type.State("verticalPosition", &ScrollView::VerticalPosition);
    type.Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

RectTransform& ScrollView::Viewport() const {
    RectTransform* parent = content->ParentRect();
    return parent ? *parent : GetRect();
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport().LocalRect();
    const Rect inside = content->LocalRect();
    // The local position that the content would have at an anchored position of zero.
    const Vec2 rest = content->Owner().LocalPosition() - content->AnchoredPosition();
    const Vec2 spare = glm::max(inside.Size() - view.Size(), 0.0f);
    // Content that fits keeps to the top left corner.
    const float atLeft = view.min.x - inside.min.x - rest.x;
    const float atTop = view.max.y - inside.max.y - rest.y;
    // Scrolling right lowers x and scrolling down raises y. Content 800 high in a view of 300 can
    // rest anywhere from `atTop` to `atTop` + 500.
    return {{atLeft - spare.x, atTop}, {atLeft, atTop + spare.y}};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 fromEnd = limits.max - content->AnchoredPosition();
    Vec2 position(0);
    for (const int axis : {0, 1}) {
        const float range = limits.Size()[axis];
        if (range < restingDistance) continue;
        // Rounding must not read as a pull beyond the top.
        position[axis] = std::abs(fromEnd[axis] - range) < restingDistance ? 1 : fromEnd[axis] / range;
    }
    return position;
}

void ScrollView::SetVerticalPosition(float position) {
    // The limits depend on the content's size, so the layout has to be current before they are
    // read.
    RebuildLayout(Owner());
    StopMovement();
    const Rect limits = Limits();
    content->SetAnchoredY(LerpUnclamped(limits.max.y, limits.min.y, position));
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::Overshoot(float offset) const {
    const Rect limits = Limits();
    return offset - std::clamp(offset, limits.min[Axis()], limits.max[Axis()]);
}

void ScrollView::StopMovement() {
    velocity = 0;
    wheelTravelLeft = 0;
}

void ScrollView::RestartDrag() {
    if (isDragging) OnDragBegin(Input::PointerPosition());
}

void ScrollView::OnGrab(Vec2) {
    StopMovement();
}

void ScrollView::OnDragBegin(Vec2 point) {
    isDragging = true;
    dragStartPointer = Along(point);
    const float stretch = Overshoot(Offset());
    // The start is kept as the unstretched pull, because OnDrag stretches it again. Content caught
    // beyond an end would otherwise jump at the first drag.
    dragStartOffset = Offset() - stretch + PullFor(stretch, Viewport().Size()[Axis()]);
}

void ScrollView::OnDrag(Vec2 point) {
    const float view = Viewport().Size()[Axis()];
    if (!isDragging || view <= 0) return;
    const float wanted = dragStartOffset + Along(point) - dragStartPointer;
    const float pull = Overshoot(wanted);
    const float offset = wanted - pull + Stretched(pull, view);
    // Several drags may arrive within a frame, so their movement adds up until OnLateFrame takes
    // it. Offset must be read before SetOffset changes it.
    draggedThisFrame += offset - Offset();
    SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    // The top is the lowest vertical offset and the left end the highest horizontal one, so
    // positive notches head for the top or the left.
    wheelTravelLeft += (horizontal ? notches : -notches) * wheelStep;
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    // The ends must be those of the content as it will be drawn.
    LayoutRule::ApplyAll();

    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (!isDragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Blends the new speed into the old one. At 60 frames a second the old one keeps about
        // 74%, and a finger that rests before letting go lets the speed fade, so the content is
        // not thrown.
        velocity = Lerp(dragged / seconds, velocity, Decay(velocitySmoothing, seconds));
    }

    // The second corner carries the size, so content that grows in place is reported too.
    const Rect place{content->AnchoredPosition(), content->AnchoredPosition() + content->Size()};
    if (place != std::exchange(reportedPlace, place)) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    // Takes an exponential share of what is left: of one notch's 220, about 51 in the first
    // sixtieth of a second.
    const float wheeled = wheelTravelLeft * (1 - Decay(wheelRate, seconds));
    wheelTravelLeft -= wheeled;
    float offset = Offset() + velocity * seconds + wheeled;

    const float overshoot = Overshoot(offset);
    const float remaining = overshoot * Decay(springRate, seconds);
    // The spring leaves about 82% of the overshoot after a sixtieth of a second; a remainder below
    // the resting distance snaps to the end.
    offset -= std::abs(remaining) < restingDistance ? overshoot : overshoot - remaining;
    SetOffset(offset);

    velocity *= Decay(overshoot == 0 ? friction : frictionBeyondEnd, seconds);
    if (overshoot != 0) wheelTravelLeft *= Decay(frictionBeyondEnd, seconds);
    // Decay alone never reaches zero, so small remainders are dropped to let the content come to
    // rest.
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    if (std::abs(wheelTravelLeft) < restingDistance) wheelTravelLeft = 0;
}

}  // namespace gridlash
