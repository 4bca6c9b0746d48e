/*
 * Draws a ribbon along a line of points as strips of triangles with soft edges. DrawRibbon drops
 * repeated points, finds the left side of each stretch, joins neighbouring stretches with mitres
 * and cuts them where the picture repeats. AddRibbonPiece then turns each cut piece into three
 * lanes side by side, all in the batch that Use has set up beforehand.
 */
#include <algorithm>
#include <limits>

#include "engine/render/Painter.h"

namespace gridlash {

/// A cut across a ribbon.
struct RibbonSection {
    RibbonPoint point;

    /// To the left of the way the ribbon runs; longer than 1 in a corner.
    Vec2 side;
};

namespace {

// The direction turned a quarter counter-clockwise: a stretch running along (1, 0) has its left at
// (0, 1).
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

/// Where a stretch meets its neighbour. In a hairpin the two do not join, or they would end in a spike.
Vec2 Mitre(Vec2 own, Vec2 neighbour) {
    // Compared with the cosine of the turn, so stretches turning by more than about 127 degrees
    // stay apart. It also keeps the divisor at 0.4 or more, and the mitre no longer than about
    // 2.24. A right angle gives √2.
    constexpr float sharpestJoin = -0.6f;
    const float agreement = glm::dot(own, neighbour);
    return agreement < sharpestJoin ? own : (own + neighbour) / (1 + agreement);
}

RibbonSection Between(const RibbonSection& from, const RibbonSection& to, float share) {
    return {{Lerp(from.point.position, to.point.position, share),
             Lerp(from.point.width, to.point.width, share), Lerp(from.point.color, to.point.color, share)},
            Lerp(from.side, to.side, share)};
}

std::vector<RibbonPoint> WithoutRepeats(std::span<const RibbonPoint> points, bool closed) {
    constexpr float shortestStretch = 1e-4f;
    std::vector<RibbonPoint> kept;
    const auto add = [&](const RibbonPoint& point) {
        // A stretch without length has no direction and would divide by zero in DrawRibbon.
        // Measuring from the last point kept lets many tiny steps add up until one counts.
        if (kept.empty() || glm::distance(kept.back().position, point.position) > shortestStretch) {
            kept.push_back(point);
        }
    };
    std::ranges::for_each(points, add);
    // Closing repeats the first point at the end, unless the last point kept already lies there.
    if (closed && !points.empty()) add(points.front());
    return kept;
}

}  // namespace

void Painter::DrawRibbon(std::span<const RibbonPoint> givenPoints, const RibbonStyle& style) {
    const std::vector<RibbonPoint> points = WithoutRepeats(givenPoints, style.closed);
    std::vector<Vec2> sides;
    float length = 0;
    float widest = 0;
    Rect bounds{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (std::size_t index = 1; index < points.size(); ++index) {
        sides.push_back(LeftOf(points[index - 1].position, points[index].position));
        length += glm::distance(points[index - 1].position, points[index].position);
        widest = std::max({widest, points[index - 1].width, points[index].width});
        for (const Vec2 end : {points[index - 1].position, points[index].position})
            bounds = {glm::min(bounds.min, end), glm::max(bounds.max, end)};
    }
    // With fewer than two points left there is no stretch, so `widest` is still 0 and drawing ends
    // here.
    if (widest <= 0 || !std::isfinite(length) || PixelScale().x == 0) return;

    constexpr float mostTiles = 2000;
    const bool tiled = style.sprite && style.tileLength > 0;
    // Longer tiles keep the number of pieces in bounds: a length of 10000 with tiles of 1 is drawn
    // with tiles of 5.
    float tile = tiled ? std::max(style.tileLength, length / mostTiles) : length;
    // A closed ribbon needs a whole number of tiles for its picture to meet itself. A length of 10
    // with tiles of 3 gets three tiles of about 3.33.
    if (style.closed) tile = length / std::max(1.0f, std::round(length / tile));
    Use(TextureOf(style.sprite, {bounds.min - widest, bounds.max + widest},
                  Vec2(tile, widest) * PixelScale().x)
            .texture);

    // Distances along the ribbon are counted in tiles.
    float begin = tiled ? glm::fract(-style.tileOffset / tile) : 0;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Vec2 side = sides[index];
        const Vec2 before = index > 0 ? sides[index - 1] : style.closed ? sides.back() : side;
        const Vec2 after = index + 1 < sides.size() ? sides[index + 1] : style.closed ? sides.front() : side;
        const RibbonSection from{points[index], Mitre(side, before)};
        const RibbonSection to{points[index + 1], Mitre(side, after)};
        const float end = begin + glm::distance(from.point.position, to.point.position) / tile;
        // Pieces end at whole tiles, since MakeVertex clamps u to 0..1. A stretch from 0.4 to 2.1
        // becomes 0.4 to 1, 1 to 2 and 2 to 2.1, each with u counted from its own tile.
        for (float at = begin; at < end;) {
            const float tileStart = std::floor(at);
            const float next = std::min(end, tileStart + 1);
            AddRibbonPiece(Between(from, to, (at - begin) / (end - begin)),
                           Between(from, to, (next - begin) / (end - begin)), at - tileStart,
                           next - tileStart);
            at = next;
        }
        begin = end;
    }
}

void Painter::AddRibbonPiece(const RibbonSection& from, const RibbonSection& to, float uFrom, float uTo) {
    const float pixel = 1 / PixelScale().x;

    // Four vertices from the right to the left: the outer two are clear, which smooths the edges.
    const auto across = [&](const RibbonSection& section, float u) {
        const float width = section.point.width;
        const Color color = section.point.color;
        // A width of 10 pixels gives offsets of 5.5 and 4.5, fading over one pixel. Below one
        // pixel the shape stays as it is at one pixel, and `strength` dims it instead: a width of
        // 0.2 is drawn at a fifth of its alpha.
        const float outer = (std::max(width, pixel) + pixel) / 2;
        const float inner = outer - pixel;
        const auto vertex = [&](float offset, float alpha) {
            const float v = 0.5f + offset / std::max(width, pixel);
            return MakeVertex(section.point.position + section.side * offset, {u, v},
                              color.WithAlpha(color.a * alpha));
        };
        const float strength = Clamp01(width / pixel);
        return std::array{vertex(-outer, 0), vertex(-inner, strength), vertex(inner, strength),
                          vertex(outer, 0)};
    };
    const auto near = across(from, uFrom);
    const auto far = across(to, uTo);
    for (std::size_t lane = 0; lane + 1 < near.size(); ++lane) {
        AddFan({{near[lane], far[lane], far[lane + 1], near[lane + 1]}});
    }
}

}  // namespace gridlash
