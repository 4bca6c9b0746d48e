/*
 * Turns the text into layouts and draws them, keeping those of its own text until the text, the
 * style or the box changes. PreferredSize uses `measured`, at full size and without fitting. Draw
 * uses `drawn`, laid out for the rectangle, and outside a rehearsal lets `shown` choose between it
 * and the layout before.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/render/Rehearsal.h"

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
    // Only the width can limit the text here, and only if it wraps. Fitting stays off, so a rule
    // that sizes the rectangle from this result does not feed its own size back into it.
    const Vec2 box{wrap ? GetRect().Width() : 0, 0};
    if (!measured.Matches(text, StyleOf(false), box)) measured = TextLayout(text, StyleOf(false), box);
    return measured.Size();
}

TextStyle Label::StyleOf(bool fitted) const {
    return {.size = fontSize,
            .weight = weight,
            .align = align,
            .verticalAlign = verticalAlign,
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .fit = fitted,
            .minSize = minFontSize,
            .outline = outline};
}

void Label::Draw(Painter& painter, const Rect& rect) const {
    const bool hasRoom = rect.Size().x > 0 && rect.Size().y > 0;
    // Fitting needs a rectangle with both sides above zero; otherwise the text is laid out at
    // `fontSize`.
    const TextStyle style = StyleOf(fit && hasRoom);
    if (const std::string* rehearsed = painter.Rehearses() ? painter.Rehearsing().TextOf(*this) : nullptr) {
        // Laid out apart, so that the layout kept for its own text stays as it was.
        return DrawLayout(painter, TextLayout(*rehearsed, style, rect.Size()), rect);
    }
    if (!drawn || !drawn->Matches(text, style, rect.Size())) {
        // A new object rather than a change to the old one: `shown` may still hold the old layout
        // and draw it while this one is made ready.
        drawn = std::make_shared<const TextLayout>(text, style, rect.Size());
    }
    const TextLayout& layout =
        painter.Rehearses() ? *drawn : *shown.Choose(drawn, [&](const auto& next, const auto&) {
            return painter.MakeReadyToDraw(*next, rect.min, outlineColor);
        });
    DrawLayout(painter, layout, rect);
}

void Label::DrawLayout(Painter& painter, const TextLayout& layout, const Rect& rect) const {
    if (shadow != 0) {
        // The distance follows the layout's Shrink, so a text made smaller to fit keeps its shadow
        // in proportion.
        const Vec2 drop(0, shadow * layout.Shrink());
        // Drawn first, so that the text lies over it. Its alpha is the product of both colours: an
        // outline at 0.5 under a text at 0.5 gives 0.25, and the shadow fades with the text.
        painter.DrawText(layout, rect.min - drop, outlineColor.WithAlpha(outlineColor.a * color.a),
                         outlineColor);
    }
    painter.DrawText(layout, rect.min, color, outlineColor);
}

}  // namespace gridlash
