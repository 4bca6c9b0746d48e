/*
 * Turns anchors, margins, pivot and size into an object's local position and actual size. The
 * setters change these inputs and go through Place, which measures the rectangle, moves the object
 * and, after a change of size, places the rectangles below. The getters return the last placed
 * size, so code that changes an input must call Place itself.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Graphic.h"

namespace gridlash {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("size", &RectTransform::size);
    type.Field("margins", &RectTransform::margins);
    type.Field("ignoreLayout", &RectTransform::ignoreLayout);
    type.State("anchoredPosition", &RectTransform::AnchoredPosition);
    type.State("actualSize", &RectTransform::Size);
    type.Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
    type.Operation("SetSize", &RectTransform::SetSize);
}

void RectTransform::OnCreate() {
    if (!isPlaced) Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    anchoredPosition = position;
    // With `placedAt` at the current local position, AnchoredPosition gives back exactly the new
    // value when Place asks for it.
    placedAt = Owner().LocalPosition();
    Place();
}

void RectTransform::SetSize(Vec2 newSize) {
    const Vec2 growth = newSize - Size();
    if (growth == Vec2(0)) return;
    for (const int axis : {0, 1}) {
        if (!anchor.Stretches(axis)) continue;
        // Sharing the growth out by the pivot keeps the pivot in place: growing by 20 with a pivot
        // at 0.25 takes 5 off the left margin and 15 off the right.
        margins.leftBottom[axis] -= growth[axis] * Pivot()[axis];
        margins.rightTop[axis] -= growth[axis] * (1 - Pivot()[axis]);
    }
    size = newSize;
    Place();
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (anchors == anchor) return;
    // The default pivot depends on the anchors, so it is fixed before they change.
    pivot = Pivot();
    anchor = anchors;
    Place();
}

void RectTransform::SetMargins(const Margins& newMargins) {
    if (newMargins != std::exchange(margins, newMargins)) Place();
}

Vec2 RectTransform::Pivot() const {
    if (pivot) return *pivot;
    const bool liesAlongALine = anchor.Stretches(0) != anchor.Stretches(1);
    if (!liesAlongALine) return Vec2(0.5f);
    return anchor.Stretches(0) ? Vec2(0.5f, anchor.min.y) : Vec2(anchor.min.x, 0.5f);
}

void RectTransform::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Place();
    // Place reaches the rectangles below only after a change of size, but LocalRect, which they
    // are anchored to, shifts with the pivot as well.
    PlaceBelow(Owner());
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    const Affine& matrix = Owner().WorldMatrix();
    const bool hasArea = Cross(matrix.right, matrix.up) != 0 && Width() > 0 && Height() > 0;
    return hasArea && LocalRect().Contains(Owner().ToLocal(screenPoint));
}

RectTransform* RectTransform::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->GetInParents<RectTransform>() : nullptr;
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = ParentRect();
    const Rect around = parent ? parent->LocalRect() : Rect();
    return {around.min + around.Size() * anchor.min, around.min + around.Size() * anchor.max};
}

Vec2 RectTransform::Measure() const {
    Vec2 measured = size.value_or(Vec2(0));
    if (const Graphic* graphic = size ? nullptr : Get<Graphic>()) measured = graphic->NativeSize();
    for (const int axis : {0, 1}) {
        if (anchor.Stretches(axis)) measured[axis] = margins.Inside(AnchorRect()).Size()[axis];
    }
    return measured;
}

void RectTransform::Place() {
    const Vec2 measured = Measure();
    const bool resized = !isPlaced || measured != actualSize;
    isPlaced = true;
    actualSize = measured;
    // Fixes the size from the first placement on: a picture that changes later no longer alters
    // it.
    if (!size) size = measured;

    Vec2 rest = AnchorRect().min;
    for (const int axis : {0, 1}) {
        if (anchor.Stretches(axis)) rest[axis] += margins.leftBottom[axis] + Pivot()[axis] * measured[axis];
    }
    // Read before `placedAt` changes, so that a direct move is kept: with 4 stored and the object
    // moved from 10 to 13, this gives 7.
    anchoredPosition = AnchoredPosition();
    placedAt = rest + anchoredPosition;
    Owner().SetLocalPosition(placedAt);

    if (resized) PlaceBelow(Owner());
}

void RectTransform::PlaceBelow(const Object& object) {
    for (const Object* child : object.Children()) {
        if (RectTransform* rect = child->Get<RectTransform>()) {
            rect->Place();
        } else {
            PlaceBelow(*child);
        }
    }
}

}  // namespace gridlash
