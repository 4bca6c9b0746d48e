/*
 * Draws one sprite around its object's origin, mirrored if asked. Bounds and Draw apply the same
 * Flip to a rectangle laid out by the pivot, so the box matches the picture: with the pivot at the
 * left edge, flipX moves a picture from 0 to 2 onto -2 to 0.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Polygon.h"

namespace gridlash {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("drawMode", &SpriteRenderer::drawMode);
    type.Field("size", &SpriteRenderer::size);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("tileOffset", &SpriteRenderer::tileOffset);
}

Rect SpriteRenderer::Bounds() const {
    return BoundsOf(sprite.RectOfSize(Size()), Owner().WorldMatrix() * Flip());
}

void SpriteRenderer::Draw(Painter& painter) const {
    painter.Transform(Flip());
    const SpriteStyle style{.mode = drawMode, .unitsPerPixel = 1 / pixelsPerUnit, .tileOffset = tileOffset};
    const auto rectOf = [&](const Sprite& picture) {
        return picture.RectOfSize(size.value_or(picture.WorldSize()));
    };
    // A rehearsal takes `sprite` itself and leaves `shown` untouched. The rectangle is worked out
    // per picture, as the chosen one may differ in size.
    const Sprite& picture =
        painter.Rehearses() ? sprite : shown.Choose(sprite, [&](const Sprite& next, const Sprite&) {
            return painter.MakeReadyToDraw(next, rectOf(next), style);
        });
    painter.DrawSprite(picture, rectOf(picture), style);
}

Affine SpriteRenderer::Flip() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

}  // namespace gridlash
