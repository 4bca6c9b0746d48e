#pragma once

#include <memory>
#include <string>

#include "engine/render/LastShown.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace gridlash {

/// A text on a canvas. It knows line feeds and `<size=N>...</size>`, and lets presses through.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label() { blocksPointer = false; }

    void SetText(std::string newText) { text = std::move(newText); }

    /// The room that the text takes at its full size, wrapped at the rectangle's width if it wraps.
    Vec2 PreferredSize() const;

    std::string text;

    /// With `fit`, the largest size.
    float fontSize = 48;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = false;

    /// Shrinks the text until it fits the rectangle, but not below `minFontSize`.
    bool fit = true;
    float minFontSize = 16;

    float outline = 0;
    Color outlineColor = Color::Black();

    /// How far a copy of the text in the outline's colour shows below it.
    float shadow = 0;

private:
    void Draw(Painter& painter, const Rect& rect) const override;
    void DrawLayout(Painter& painter, const TextLayout& layout, const Rect& rect) const;
    TextStyle StyleOf(bool fitted) const;

    /// The layout of the text as it is now; a new text gets a new one.
    mutable std::shared_ptr<const TextLayout> drawn;
    /// A new text is lettered beside the frames while the one before stands in.
    mutable LastShown<std::shared_ptr<const TextLayout>> shown;
    mutable TextLayout measured;
};

}  // namespace gridlash
