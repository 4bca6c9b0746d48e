/*
 * Draws a shape from its points in two layers, first the fill and then a ribbon along the same
 * outline. Smoothing replaces the points with a denser curve beforehand, so both layers follow the
 * same line.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/Polygon.h"

namespace gridlash {
namespace {

// Needs at least one point, which Draw's check ensures. Neighbours beyond the ends wrap round in a
// closed shape and repeat the end point in an open one. Four points give 32 when closed and 25
// when open.
std::vector<Vec2> CurveThrough(const std::vector<Vec2>& points, bool closed) {
    constexpr int stepsPerStretch = 8;
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::vector<Vec2> curve;
    for (int index = 0; index < (closed ? count : count - 1); ++index) {
        for (int step = 0; step < stepsPerStretch; ++step) {
            const float share = static_cast<float>(step) / stepsPerStretch;
            curve.push_back(glm::catmullRom(at(index - 1), at(index), at(index + 1), at(index + 2), share));
        }
    }
    // The steps stop short of a share of 1, so an open curve would lack its last point; a closed
    // one runs on to its first.
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace

void ShapeLook::Describe(Type<ShapeLook>& type) {
    type.Field("fill", &ShapeLook::fill);
    type.Field("fillColor", &ShapeLook::fillColor);
    type.Field("edge", &ShapeLook::edge);
    type.Field("edgeColor", &ShapeLook::edgeColor);
    type.Field("edgeWidth", &ShapeLook::edgeWidth);
}

void SpriteShape::Describe(Type<SpriteShape>& type) {
    type.Extends<Renderer>();
    type.Field("points", &SpriteShape::points);
    type.Field("look", &SpriteShape::look);
    type.Field("closed", &SpriteShape::closed);
    type.Field("smooth", &SpriteShape::smooth);
}

void SpriteShape::Draw(Painter& painter) const {
    if (points.size() < 2) return;
    std::vector<Vec2> outline = smooth ? CurveThrough(points, closed) : points;
    if (closed && look.fill) {
        painter.TilePolygon(outline, look.fill, look.fill.WorldSize(), look.fillColor);
    } else if (closed) {
        painter.FillPolygon(outline, look.fillColor);
    }

    // A ribbon's top is on its left, which is outside when it runs clockwise.
    if (closed && SignedArea(outline) > 0) std::ranges::reverse(outline);
    std::vector<RibbonPoint> edge;
    edge.reserve(outline.size());
    for (const Vec2 point : outline) edge.push_back({point, look.edgeWidth, look.edgeColor});
    // The tile length keeps the edge picture's proportions: a width of 0.5 and an aspect of 2
    // repeat it every unit.
    painter.DrawRibbon(
        edge, {.sprite = look.edge, .tileLength = look.edgeWidth * look.edge.Aspect(), .closed = closed});
}

}  // namespace gridlash
