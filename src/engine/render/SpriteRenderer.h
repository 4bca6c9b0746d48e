#pragma once

#include <optional>

#include "engine/render/LastShown.h"
#include "engine/render/Renderer.h"

namespace gridlash {

/// Shows a picture with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    /// The drawn size in units: the picture's own until one is set.
    Vec2 Size() const { return size.value_or(sprite.WorldSize()); }
    void SetSize(Vec2 newSize) { size = newSize; }

    /// The upright box around the picture, in the world.
    Rect Bounds() const;

    Sprite sprite;
    DrawMode drawMode = DrawMode::Simple;
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;

    /// Slides the tiles of a tiled picture, in units.
    Vec2 tileOffset{0};

private:
    void Draw(Painter& painter) const override;
    Affine Flip() const;

    mutable LastShown<Sprite> shown;
};

}  // namespace gridlash
