#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gridlash {

/// Cuts an outline into few convex, counter-clockwise pieces of at most `maxCorners` corners.
/// Slivers too thin to simulate are left out.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, std::size_t maxCorners);

}  // namespace gridlash
