#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace gridlash {

/// A text in the world, centred on its object. Lengths are in units.
class WorldText : public Renderer {
public:
    static void Describe(Type<WorldText>& type);

    std::string text;
    float fontSize = 0.6f;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    float outline = 0;
    Color outlineColor = Color::Black();

    /// When given, the text wraps and shrinks to stay inside.
    Vec2 box{0};

private:
    void Draw(Painter& painter) const override;

    mutable TextLayout layout;
};

}  // namespace gridlash
