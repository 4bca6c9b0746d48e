/*
 * Cuts a rectangle into columns and rows: spans that pair a stretch of one axis with a share of
 * the picture. The constructor builds an Axis for either direction and hands both to Tile or
 * Slice, or leaves the single cell that shows the picture stretched. Crop, KeepShare and Feather
 * then edit the finished spans in place, alike on both axes. Feathering fits only at the end,
 * because it leaves the spans out of order and the other two do not adjust alpha.
 */
#include "engine/render/SpriteGrid.h"

namespace gridlash {
namespace {

using Spans = std::vector<GridSpan>;

/// One direction of a picture with a border. Lengths are in the units of the rectangle.
struct Axis {
    float from;
    float to;
    float picture;
    float lowBorder;
    float highBorder;

    bool HasBorder() const { return lowBorder + highBorder > 0; }

    /// Below 1 when the rectangle is too short for both borders.
    float BorderShrink() const {
        // A rectangle 30 long with borders of 20 and 20 gives 0.75: both are drawn 15 long and the
        // middle has no length left.
        return HasBorder() ? std::min(1.0f, (to - from) / (lowBorder + highBorder)) : 1;
    }

    GridSpan Middle(float shrink) const {
        return {from + lowBorder * shrink, to - highBorder * shrink, lowBorder / picture,
                1 - highBorder / picture};
    }

    // The borders take their picture edges from a fresh Middle, not from `middle`, so they stay
    // exact after Slice has inset it.
    Spans WithBorders(Spans middle, float shrink) const {
        const GridSpan inner = Middle(shrink);
        if (lowBorder > 0) middle.insert(middle.begin(), {from, inner.from, 0, inner.pictureFrom});
        if (highBorder > 0) middle.push_back({inner.to, to, inner.pictureTo, 1});
        return middle;
    }
};

// Picture edges move in proportion to what is cut: 0 to 100 showing 0 to 1, cropped to 25 to 100,
// shows 0.25 to 1. Spans with no length inside are erased first, which also keeps the slope's
// divisor above zero.
void CropSpans(Spans& spans, float from, float to) {
    std::erase_if(spans,
                  [&](const GridSpan& span) { return std::min(span.to, to) <= std::max(span.from, from); });
    for (GridSpan& span : spans) {
        const float slope = (span.pictureTo - span.pictureFrom) / (span.to - span.from);
        // The picture edges are worked out from the old `from` and `to`, so those must change
        // last.
        span.pictureFrom += slope * std::max(0.0f, from - span.from);
        span.pictureTo -= slope * std::max(0.0f, span.to - to);
        span.from = std::max(span.from, from);
        span.to = std::min(span.to, to);
    }
}

/// Keeps what shows the picture from `from` to `to`, and takes that to be all of it.
void KeepShareOfSpans(Spans& spans, float from, float to) {
    std::erase_if(spans, [&](const GridSpan& span) {
        return std::min(span.pictureTo, to) <= std::max(span.pictureFrom, from);
    });
    // CropSpans the other way round: 0 to 100 showing 0 to 1, kept to the share 0.25 to 0.75,
    // becomes 25 to 75, and its picture edges are rescaled to 0 and 1.
    for (GridSpan& span : spans) {
        const float slope = (span.to - span.from) / (span.pictureTo - span.pictureFrom);
        span.from += slope * std::max(0.0f, from - span.pictureFrom);
        span.to -= slope * std::max(0.0f, span.pictureTo - to);
        span.pictureFrom = (std::max(span.pictureFrom, from) - from) / (to - from);
        span.pictureTo = (std::min(span.pictureTo, to) - from) / (to - from);
    }
}

Spans Slice(const Axis& axis, float shrink, float shownPixels) {
    GridSpan middle = axis.Middle(shrink);
    if (axis.HasBorder()) {
        // Stretching would smear the last pixel of each border far into the middle.
        const float inset = std::min(1 / shownPixels, (middle.pictureTo - middle.pictureFrom) / 2);
        middle.pictureFrom += inset;
        middle.pictureTo -= inset;
    }
    return axis.WithBorders({middle}, shrink);
}

Spans Tile(const Axis& axis, float offset, bool fromTheEnd) {
    // `leastSqueeze` keeps the rounding below from giving zero tiles: for tiles of 100, a middle
    // of 70 gets one tile squeezed to 70, while a middle of 40 shows part of a tile at full size.
    constexpr float mostTiles = 512, leastSqueeze = 0.6f, thinnestShare = 0.001f;
    const float shrink = axis.BorderShrink();
    const GridSpan middle = axis.Middle(shrink);
    const float length = middle.to - middle.from;
    float tile = axis.picture - axis.lowBorder - axis.highBorder;
    if (tile <= 0 || length / tile > mostTiles) return axis.WithBorders({middle}, shrink);

    // Between borders a whole number of tiles is fitted, so that the pattern runs on into both.
    if (axis.HasBorder() && length > tile * leastSqueeze) tile = length / std::round(length / tile);
    // The phase places a tile edge at the offset, counted from the end if asked: length 250 and
    // tile 100 give 0.5, so tiles start at -50 and the last ends exactly at 250. Starting one tile
    // early covers the beginning at any phase; CropSpans drops the excess.
    const float phase = glm::fract((offset + (fromTheEnd ? length : 0)) / tile);
    const float start = middle.from + (phase - 1) * tile;
    Spans tiles;
    for (float index = 0; start + index * tile < middle.to; ++index) {
        tiles.push_back(
            {start + index * tile, start + (index + 1) * tile, middle.pictureFrom, middle.pictureTo});
    }
    CropSpans(tiles, middle.from, middle.to);
    // Rounding can leave a sliver of one tile more, which would show as a dotted line.
    std::erase_if(tiles, [&](const GridSpan& span) { return span.to - span.from < tile * thinnestShare; });
    if (!tiles.empty()) {
        // Its neighbour takes its place, or a row of pixels could fall into the gap.
        tiles.front().from = middle.from;
        tiles.back().to = middle.to;
    }
    return axis.WithBorders(std::move(tiles), shrink);
}

void FeatherSpans(Spans& spans, float pixel) {
    if (spans.empty()) return;
    const GridSpan first = spans.front();
    const GridSpan last = spans.back();
    const float inset = std::min(pixel / 2, (last.to - first.from) / 4);
    CropSpans(spans, first.from + inset, last.to - inset);
    if (spans.empty()) return;
    spans.push_back({last.to - inset, last.to + pixel / 2, spans.back().pictureTo, last.pictureTo, 1, 0});
    spans.push_back(
        {first.from - pixel / 2, first.from + inset, first.pictureFrom, spans.front().pictureFrom, 0, 1});
}

}  // namespace

SpriteGrid::SpriteGrid(const Rect& rect)
    : columns{{rect.min.x, rect.max.x}}, rows{{rect.min.y, rect.max.y}} {}

SpriteGrid::SpriteGrid(const Sprite& sprite, const Rect& rect, const SpriteStyle& style, Vec2 pixelScale)
    : SpriteGrid(rect) {
    const float unit = style.unitsPerPixel;
    const Vec2 picture = sprite.Size() * unit;
    const Border border = sprite.GetBorder();
    const Axis across{rect.min.x, rect.max.x, picture.x, border.left * unit, border.right * unit};
    const Axis upwards{rect.min.y, rect.max.y, picture.y, border.bottom * unit, border.top * unit};

    if (style.mode == DrawMode::Tiled) {
        shownSize = picture * pixelScale;
        columns = Tile(across, style.tileOffset.x, sprite.Pivot().x > 0.5f);
        rows = Tile(upwards, style.tileOffset.y, sprite.Pivot().y > 0.5f);
    } else if (!Stretches(sprite, style)) {
        // Both ways alike, which keeps round corners round.
        const float shrink = std::min(across.BorderShrink(), upwards.BorderShrink());
        // An axis without a border is stretched over the rectangle, so there the whole picture
        // covers the rectangle's length; with one, its borders set the scale.
        shownSize = pixelScale * Vec2(across.HasBorder() ? picture.x * shrink : rect.Size().x,
                                      upwards.HasBorder() ? picture.y * shrink : rect.Size().y);
        columns = Slice(across, shrink, shownSize.x);
        rows = Slice(upwards, shrink, shownSize.y);
    } else {
        shownSize = rect.Size() * pixelScale;
    }
}

bool SpriteGrid::Stretches(const Sprite& sprite, const SpriteStyle& style) {
    return style.mode == DrawMode::Simple ||
           (style.mode == DrawMode::Sliced && sprite.GetBorder() == Border{});
}

void SpriteGrid::Crop(const Rect& rect) {
    CropSpans(columns, rect.min.x, rect.max.x);
    CropSpans(rows, rect.min.y, rect.max.y);
}

void SpriteGrid::KeepShare(const Rect& share) {
    KeepShareOfSpans(columns, share.min.x, share.max.x);
    KeepShareOfSpans(rows, share.min.y, share.max.y);
}

void SpriteGrid::Feather(Vec2 pixelScale) {
    FeatherSpans(columns, 1 / pixelScale.x);
    FeatherSpans(rows, 1 / pixelScale.y);
}

}  // namespace gridlash
