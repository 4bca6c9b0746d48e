#include "engine/ui/Label.h"

#include "engine/render/Painter.h"

namespace gridlash {
namespace {

/// In pixels of the canvas; each size that is drawn keeps glyphs of its own.
constexpr Range sensibleFontSize{0, 1000};

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.Extends<Graphic>();
    type.Field("text", &Label::text);
    type.Field("fontSize", &Label::fontSize, sensibleFontSize);
    type.Field("weight", &Label::weight);
    type.Field("align", &Label::align);
    type.Field("verticalAlign", &Label::verticalAlign);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("wrap", &Label::wrap);
    type.Field("fit", &Label::fit);
    type.Field("minFontSize", &Label::minFontSize, sensibleFontSize);
    type.Field("outline", &Label::outline);
    type.Field("outlineColor", &Label::outlineColor);
    type.Field("shadow", &Label::shadow);
    type.Operation("SetText", &Label::SetText);
}

Vec2 Label::PreferredSize() const {
    return Refresh(measured, false, {wrap ? GetRect().Width() : 0, 0}).Size();
}

const TextLayout& Label::Refresh(TextLayout& layout, bool fitted, Vec2 box) const {
    const TextStyle style{.size = fontSize,
                          .weight = weight,
                          .align = align,
                          .verticalAlign = verticalAlign,
                          .lineSpacing = lineSpacing,
                          .wrap = wrap,
                          .fit = fitted,
                          .minSize = minFontSize,
                          .outline = outline};
    if (!layout.Matches(text, style, box)) layout = TextLayout(text, style, box);
    return layout;
}

void Label::Draw(Painter& painter, const Rect& rect) const {
    const bool hasRoom = rect.Size().x > 0 && rect.Size().y > 0;
    const TextLayout& layout = Refresh(drawn, fit && hasRoom, rect.Size());
    if (shadow != 0) {
        const Vec2 drop(0, shadow * layout.Shrink());
        painter.DrawText(layout, rect.min - drop, outlineColor.WithAlpha(outlineColor.a * color.a),
                         outlineColor);
    }
    painter.DrawText(layout, rect.min, color, outlineColor);
}

}  // namespace gridlash
