#pragma once

#include <optional>
#include <string>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprite.h"

namespace gridlash {

/// An SVG file whose root has been read; the drawing itself is parsed only when pixels are wanted.
class SvgDocument {
public:
    /// A root without a size, or with a malformed pivot, border or density, is a ContentError.
    explicit SvgDocument(std::string text);

    /// Stretches the drawing over exactly that many pixels, and keeps those of `part`, or all of them.
    Bitmap Rasterise(int width, int height, std::optional<PixelBox> part = std::nullopt) const;

    Vec2 size{0};
    Vec2 pivot{0.5f};
    Border border;

    /// Its pixels to one unit of the world.
    float density = pixelsPerUnit;
    /// The share of the shown resolution that it needs: below 1 for a glow or a haze.
    float detail = 1;

private:
    std::optional<std::string_view> Attribute(std::string_view name) const;
    std::vector<float> Numbers(std::string_view attribute, std::size_t count) const;

    std::string text;
    std::size_t rootBegin;
    std::size_t rootEnd;
};

}  // namespace gridlash
