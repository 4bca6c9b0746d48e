#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace gridlash {

/// A stretch along one axis and the share of the picture that it shows, from the left or the bottom.
struct GridSpan {
    float from;
    float to;
    float pictureFrom = 0;
    float pictureTo = 1;
    float alphaFrom = 1;
    float alphaTo = 1;
};

/// A rectangle cut into the cells that a stretched, sliced or tiled picture is drawn in.
struct SpriteGrid {
    /// One cell.
    explicit SpriteGrid(const Rect& rect);

    /// `pixelScale` is the number of screen pixels to a unit of `rect`.
    SpriteGrid(const Sprite& sprite, const Rect& rect, const SpriteStyle& style, Vec2 pixelScale);

    /// Whether the picture is stretched whole over the rectangle, so that each share of it shows in the same
    /// share of the rectangle: neither tiled nor sliced by a border.
    static bool Stretches(const Sprite& sprite, const SpriteStyle& style);

    /// Keeps what lies inside `rect`.
    void Crop(const Rect& rect);

    /// Keeps the cells that show `share` of the picture (fractions of its size from the bottom left corner),
    /// which is then the whole of the picture that they show.
    void KeepShare(const Rect& share);

    /// Fades the outer edges over one pixel, against the steps that a slanted edge would show.
    void Feather(Vec2 pixelScale);

    std::vector<GridSpan> columns;
    std::vector<GridSpan> rows;

    /// How many screen pixels the whole picture would cover at the scale it is drawn with.
    Vec2 shownSize{0};
};

}  // namespace gridlash
