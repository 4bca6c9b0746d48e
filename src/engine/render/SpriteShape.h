#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace gridlash {

/// How a shape is filled and edged. Without pictures the colours are laid on plain.
struct ShapeLook {
    static void Describe(Type<ShapeLook>& type);

    bool operator==(const ShapeLook&) const = default;

    /// Tiled at its own size.
    Sprite fill;
    Color fillColor;

    /// Repeated along the outline, its top facing outwards.
    Sprite edge;
    Color edgeColor;

    /// In units; 0 draws no edge.
    float edgeWidth = 0;
};

/// Draws a polygon of any shape with a fill and an edge.
class SpriteShape : public Renderer {
public:
    static void Describe(Type<SpriteShape>& type);

    std::vector<Vec2> points;
    ShapeLook look;

    /// An open shape has only its edge.
    bool closed = true;

    /// Rounds the outline into a curve through the points.
    bool smooth = false;

private:
    void Draw(Painter& painter) const override;
};

}  // namespace gridlash
