#pragma once

#include "engine/core/Codec.h"

namespace gridlash {

/// Named places in a rectangle. The edges, `Row`, `Column` and `Fill` stretch with it.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Row,
    Column,
    Fill,
};

/// Where a rectangle is tied to its parent, in fractions of the parent from its bottom left corner.
/// Content writes the name of an `Anchor`, or `[left, bottom, right, top]`.
struct Anchors {
    static Anchors Of(Anchor anchor);

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;

    void Read(const Json& json, const ReadContext& context);
    Json Write() const;

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// Distances inwards from the sides of a rectangle: `[left, bottom, right, top]`, or one number for all.
struct Margins {
    Vec2 Total() const { return leftBottom + rightTop; }
    Rect Inside(const Rect& rect) const { return {rect.min + leftBottom, rect.max - rightTop}; }
    bool operator==(const Margins&) const = default;

    void Read(const Json& json, const ReadContext& context);
    Json Write() const;

    Vec2 leftBottom{0};
    Vec2 rightTop{0};
};

}  // namespace gridlash
