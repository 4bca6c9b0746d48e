/*
 * Picks the sprite to draw, fits its border into the area, and draws it whole or partly filled;
 * without a sprite it fills the rectangle with the colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Rehearsal.h"

namespace gridlash {
namespace {

/// Shrinks both axes of a border alike where it does not fit, so that round corners stay round.
float FittedBorderScale(const Border& border, Vec2 room, float scale) {
    const Vec2 rim(border.left + border.right, border.bottom + border.top);
    for (const int axis : {0, 1}) {
        // The tighter axis decides for both: a rim of 40 in a room of 20 brings a scale of 1 down
        // to 0.5. An axis without a rim is left out, which also avoids dividing by zero.
        if (rim[axis] > 0) scale = std::min(scale, room[axis] / rim[axis]);
    }
    return scale;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("mode", &Image::mode);
    type.Field("borderScale", &Image::borderScale);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillReversed", &Image::fillReversed);
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    const Rect area = keepAspect ? KeepingAspect(rect) : rect;
    const auto styleOf = [&](const Sprite& picture) {
        // Worked out per picture, because the one that `shown` returns may have another border
        // than the wanted one.
        return SpriteStyle{color, mode, FittedBorderScale(picture.GetBorder(), area.Size(), borderScale)};
    };
    const Sprite* rehearsed = painter.Rehearses() ? painter.Rehearsing().PictureOf(*this) : nullptr;
    const Sprite& wanted = rehearsed ? *rehearsed : overrideSprite ? overrideSprite : sprite;
    // A rehearsal draws the wanted picture itself and leaves `shown` untouched, so that it does
    // not change what the next real frame chooses.
    const Sprite& picture =
        painter.Rehearses() ? wanted : shown.Choose(wanted, [&](const Sprite& next, const Sprite&) {
            return painter.MakeReadyToDraw(next, area, styleOf(next));
        });
    if (!picture) return painter.FillRect(rect, color);
    if (rect.Size().x == 0 || rect.Size().y == 0) return;

    const SpriteStyle style = styleOf(picture);
    if (fillAmount >= 1) {
        painter.DrawSprite(picture, area, style);
    } else {
        painter.DrawFilled(picture, area, {fillMethod, Clamp01(fillAmount), fillReversed}, style);
    }
}

}  // namespace gridlash
