#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/PointerTarget.h"

namespace gridlash {

/// Moves `content` within its parent by drag and wheel, with inertia and an elastic pull beyond the ends.
/// Put a Mask beside it. It runs in real time.
class ScrollView : public PointerTarget {
public:
    static void Describe(Type<ScrollView>& type);

    /// 1 at the top and 0 at the bottom, and beyond them while pulled. Content that fits reads 0.
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position);

    /// Likewise for both axes; 0 is the left end.
    Vec2 NormalizedPosition() const;

    void StopMovement();

    /// Lets the finger that is down go on dragging from where the content is now.
    void RestartDrag();

    bool TakesDrags() const override { return true; }
    void Prepare(Painter& painter) override { painter.KeepPicturesWhole(); }
    void OnGrab(Vec2 point) override;
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { isDragging = false; }
    void OnWheel(float notches) override;

    Handle<RectTransform> content;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    int Axis() const { return horizontal ? 0 : 1; }
    RectTransform& Viewport() const;

    /// The lowest and the highest anchored position at which the content rests.
    Rect Limits() const;
    float Offset() const { return content->AnchoredPosition()[Axis()]; }
    void SetOffset(float offset);
    float Overshoot(float offset) const;
    float Along(Vec2 screenPoint) const { return Viewport().Owner().ToLocal(screenPoint)[Axis()]; }
    void Coast(float seconds);

    bool horizontal = false;

    /// Gets the normalised position whenever the content has moved or changed its size.
    EventList<Vec2> onValueChanged;

    bool isDragging = false;
    float dragStartPointer = 0;
    float dragStartOffset = 0;
    float draggedThisFrame = 0;
    float velocity = 0;
    float wheelTravelLeft = 0;
    std::optional<Rect> reportedPlace;
};

}  // namespace gridlash
