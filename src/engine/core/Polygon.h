#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace gridlash {

using Triangle = std::array<Vec2, 3>;

/// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

/// Cuts an outline, concave or not and wound either way, into counter-clockwise triangles.
/// Of one that crosses itself only a part is covered.
std::vector<Triangle> Triangulate(std::span<const Vec2> outline);

/// The part of a convex polygon that lies inside `rect`.
std::vector<Vec2> Cropped(std::vector<Vec2> polygon, const Rect& rect);

/// The upright box around the points.
Rect BoundsOf(std::span<const Vec2> points);
Rect BoundsOf(const Rect& rect, const Affine& transform);

}  // namespace gridlash
