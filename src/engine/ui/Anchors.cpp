/*
 * Converts anchors and margins between their JSON forms and two corner vectors. Both types share
 * `ReadSides` and `WriteSides`, which fix the order left, bottom, right, top. Reading also takes a
 * short form, a name or a single number, but writing gives the four numbers: "Top" comes back as
 * [0.5, 1, 0.5, 1].
 */
#include "engine/ui/Anchors.h"

#include <tuple>

namespace gridlash {
namespace {

std::pair<Vec2, Vec2> ReadSides(const Json& json) {
    const auto sides = FromJson<std::vector<float>>(json);
    if (sides.size() != 4) throw ContentError("{} is not [left, bottom, right, top]", json.Dump());
    return {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

Json WriteSides(Vec2 leftBottom, Vec2 rightTop) {
    return Json::List{leftBottom.x, leftBottom.y, rightTop.x, rightTop.y};
}

}  // namespace

Anchors Anchors::Of(Anchor anchor) {
    // Equal corners make `Stretches` false on both axes, so these places keep their size when the
    // parent grows.
    const auto point = [](float x, float y) { return Anchors{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Center:
            return point(0.5f, 0.5f);
        case Anchor::Top:
            return point(0.5f, 1);
        case Anchor::Bottom:
            return point(0.5f, 0);
        case Anchor::Left:
            return point(0, 0.5f);
        case Anchor::Right:
            return point(1, 0.5f);
        case Anchor::TopLeft:
            return point(0, 1);
        case Anchor::TopRight:
            return point(1, 1);
        case Anchor::BottomLeft:
            return point(0, 0);
        case Anchor::BottomRight:
            return point(1, 0);
        case Anchor::TopEdge:
            // Here x runs from 0 to 1 while y stays at 1, so only the width follows the parent.
            return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge:
            return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge:
            return {{0, 0}, {0, 1}};
        case Anchor::RightEdge:
            return {{1, 0}, {1, 1}};
        case Anchor::Row:
            return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::Column:
            return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::Fill:
            // Leaves the switch for the return below, which covers the whole parent.
            break;
    }
    return {{0, 0}, {1, 1}};
}

void Anchors::Read(const Json& json, const ReadContext&) {
    if (json.IsString()) {
        *this = Of(FromJson<Anchor>(json));
    } else {
        // `ReadSides` throws before anything is assigned, so a list of the wrong length leaves the
        // old corners in place.
        std::tie(min, max) = ReadSides(json);
    }
}

Json Anchors::Write() const {
    return WriteSides(min, max);
}

void Margins::Read(const Json& json, const ReadContext&) {
    if (json.IsNumber()) {
        // Both corners take the same value, so one number sets all four sides.
        leftBottom = rightTop = FromJson<Vec2>(json);
    } else {
        std::tie(leftBottom, rightTop) = ReadSides(json);
    }
}

Json Margins::Write() const {
    return WriteSides(leftBottom, rightTop);
}

}  // namespace gridlash
