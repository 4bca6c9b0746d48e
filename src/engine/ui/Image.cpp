#include "engine/ui/Image.h"

#include <algorithm>

namespace gridlash {
namespace {

/// Shrinks both axes of a border alike where it does not fit, so that round corners stay round.
float FittedBorderScale(const Border& border, Vec2 room, float scale) {
    const Vec2 rim(border.left + border.right, border.bottom + border.top);
    for (const int axis : {0, 1}) {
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
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    if (!shown) return painter.FillRect(rect, color);
    if (rect.Size().x == 0 || rect.Size().y == 0) return;

    const Rect area = keepAspect ? KeepingAspect(rect) : rect;
    const SpriteStyle style{color, mode, FittedBorderScale(shown.GetBorder(), area.Size(), borderScale)};
    if (fillAmount >= 1) {
        painter.DrawSprite(shown, area, style);
    } else {
        painter.DrawFilled(shown, area, {fillMethod, Clamp01(fillAmount), fillReversed}, style);
    }
}

}  // namespace gridlash
