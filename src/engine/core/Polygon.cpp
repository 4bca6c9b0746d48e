/*
 * Cuts outlines into triangles by clipping ears, crops convex polygons to an upright rectangle and
 * finds bounding boxes. Triangulate winds its own copy of the outline counter-clockwise, which the
 * ear tests rely on, and then has ClipEar take corners off until too few are left or none can go.
 * Nothing is kept between calls.
 */
#include "engine/core/Polygon.h"

#include <algorithm>

namespace gridlash {
namespace {

// Expects a counter-clockwise triangle; a point to the left of all three edges, or on one of them,
// is covered.
bool Covers(const Triangle& triangle, Vec2 point) {
    const auto [a, b, c] = triangle;
    // The outline under test still holds the ear's own corners, which would otherwise block every
    // ear.
    if (point == a || point == b || point == c) return false;
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// Takes one corner off the outline. False when none can go.
bool ClipEar(std::vector<Vec2>& outline, std::vector<Triangle>& triangles) {
    const std::size_t count = outline.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Triangle ear{outline[(index + count - 1) % count], outline[index],
                           outline[(index + 1) % count]};
        const float turn = Cross(ear[1] - ear[0], ear[2] - ear[1]);
        if (turn < 0) continue;
        // A turn of zero, from corners in line or coinciding, takes the corner off without a
        // triangle, which would have no area.
        if (turn > 0) {
            if (std::ranges::any_of(outline, [&](Vec2 point) { return Covers(ear, point); })) continue;
            triangles.push_back(ear);
        }
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    return false;
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    // The unit square from (0,0) by way of (1,0), (1,1) and (0,1) adds up 0 + 1 + 1 + 0 = 2,
    // halved to 1.
    float doubled = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        doubled += Cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    return doubled / 2;
}

std::vector<Triangle> Triangulate(std::span<const Vec2> outline) {
    std::vector<Vec2> rest(outline.begin(), outline.end());
    if (SignedArea(rest) < 0) std::ranges::reverse(rest);
    std::vector<Triangle> triangles;
    // Each success shortens the outline by one corner, so this ends; when no ear is found, the
    // triangles cut so far are returned.
    while (rest.size() >= 3 && ClipEar(rest, triangles)) {
    }
    return triangles;
}

std::vector<Vec2> Cropped(std::vector<Vec2> polygon, const Rect& rect) {
    // Cuts away what lies beyond one side of the rectangle. Depth is positive inside: `side` is 1
    // for a lower limit and -1 for an upper one.
    const auto keep = [&](int axis, float limit, float side) {
        std::vector<Vec2> kept;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index];
            const Vec2 to = polygon[(index + 1) % polygon.size()];
            const float fromDepth = (from[axis] - limit) * side;
            const float toDepth = (to[axis] - limit) * side;
            if (fromDepth >= 0) kept.push_back(from);
            // Depths of opposite sign mean that the edge crosses the limit: from 3 to -1 the
            // crossing lies at 3 / (3 + 1) = 0.75 of the way. A corner right on the limit gives
            // zero and is not added twice.
            if (fromDepth * toDepth < 0) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        polygon = std::move(kept);
    };
    for (const int axis : {0, 1}) {
        keep(axis, rect.min[axis], 1);
        keep(axis, rect.max[axis], -1);
    }
    return polygon;
}

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    // A 4 by 2 rectangle turned by 90 degrees gets the size (0,1) * 4 + (1,0) * 2 = (2,4); the
    // absolute values keep turned or mirrored axes from cancelling out.
    const Vec2 size = glm::abs(rect.Size());
    return Rect::Around(transform.Point(rect.Center()),
                        glm::abs(transform.right) * size.x + glm::abs(transform.up) * size.y);
}

}  // namespace gridlash
