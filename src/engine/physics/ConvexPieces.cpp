/*
 * Cuts an outline into triangles and glues neighbours back together for as long as the result
 * stays convex and within the corner limit. The outline is tidied first, and the later steps count
 * on the counter-clockwise order this gives. One that is usable as it stands skips the cutting.
 * Slivers go last, once merging has had its chance to absorb them.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <optional>

#include "engine/core/Polygon.h"

namespace gridlash {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float shortestEdge = 0.006f;
constexpr float thinnest = 0.001f;

Vec2 Corner(const Polygon& polygon, std::size_t index) {
    return polygon[index % polygon.size()];
}

/// Positive for a left turn.
float Turn(Vec2 from, Vec2 via, Vec2 to) {
    return Cross(via - from, to - via);
}

bool IsSubstantial(const Polygon& polygon) {
    float perimeter = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        perimeter += glm::distance(polygon[index], Corner(polygon, index + 1));
    }
    return SignedArea(polygon) > thinnest * perimeter;
}

// Expects counter-clockwise corners. A corner on a straight line turns by 0 and passes.
bool IsConvex(const Polygon& polygon) {
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        if (Turn(polygon[index], Corner(polygon, index + 1), Corner(polygon, index + 2)) < 0) return false;
    }
    return true;
}

/// Counter-clockwise, and without corners that all but coincide.
Polygon Tidied(const Polygon& outline) {
    Polygon polygon;
    for (const Vec2 point : outline) {
        // Measured against all kept corners, not just the last, so a closing point that repeats
        // the first goes too.
        const auto isNear = [point](Vec2 kept) { return glm::distance(kept, point) < shortestEdge; };
        if (std::ranges::none_of(polygon, isNear)) polygon.push_back(point);
    }
    if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
    return polygon;
}

std::vector<Polygon> Triangles(const Polygon& polygon) {
    std::vector<Polygon> triangles;
    for (const Triangle& triangle : Triangulate(polygon))
        triangles.emplace_back(triangle.begin(), triangle.end());
    return triangles;
}

/// The two as one, if they share an edge.
std::optional<Polygon> Joined(const Polygon& first, const Polygon& second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            // Both wind the same way, so a shared edge runs in opposite directions in the two.
            if (first[i] != Corner(second, j + 1) || Corner(first, i + 1) != second[j]) continue;
            Polygon joined;
            // Each loop leaves out one end of the shared edge and the other adds it: two triangles
            // give 2 + 2 = 4 corners.
            for (std::size_t step = 1; step < first.size(); ++step) joined.push_back(Corner(first, i + step));
            for (std::size_t step = 1; step < second.size(); ++step)
                joined.push_back(Corner(second, j + step));
            return joined;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Polygon> ConvexPieces(const Polygon& outline, std::size_t maxCorners) {
    const auto isUsable = [maxCorners](const Polygon& piece) {
        return piece.size() <= maxCorners && IsConvex(piece);
    };
    const Polygon whole = Tidied(outline);
    std::vector<Polygon> pieces = isUsable(whole) ? std::vector<Polygon>{whole} : Triangles(whole);

    for (std::size_t kept = 0; kept < pieces.size(); ++kept) {
        for (std::size_t other = kept + 1; other < pieces.size(); ++other) {
            const std::optional<Polygon> joined = Joined(pieces[kept], pieces[other]);
            if (!joined || !isUsable(*joined)) continue;
            pieces[kept] = *joined;
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(other));
            // Goes on at `kept + 1`, since the grown piece may now fit one that was turned down
            // before.
            other = kept;
        }
    }
    std::erase_if(pieces, [](const Polygon& piece) { return !IsSubstantial(piece); });
    return pieces;
}

}  // namespace gridlash
