#include "engine/render/WorldText.h"

namespace gridlash {
namespace {

/// In units of the world, where a level is 16 wide; each size that is drawn keeps glyphs of its own.
constexpr Range sensibleFontSize{0, 20};

}  // namespace

void WorldText::Describe(Type<WorldText>& type) {
    type.Extends<Renderer>();
    type.Field("text", &WorldText::text);
    type.Field("fontSize", &WorldText::fontSize, sensibleFontSize);
    type.Field("weight", &WorldText::weight);
    type.Field("align", &WorldText::align);
    type.Field("outline", &WorldText::outline);
    type.Field("outlineColor", &WorldText::outlineColor);
    type.Field("box", &WorldText::box);
}

void WorldText::Draw(Painter& painter) const {
    const bool boxed = box != Vec2(0);
    const TextStyle style{
        .size = fontSize, .weight = weight, .align = align, .wrap = boxed, .fit = boxed, .outline = outline};
    if (!layout.Matches(text, style, box)) layout = TextLayout(text, style, box);
    painter.DrawText(layout, -box / 2.0f, Color::White(), outlineColor);
}

}  // namespace gridlash
