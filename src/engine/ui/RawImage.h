#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace gridlash {

/// Shows a texture on a canvas: what a camera draws, a video, a download. Without one it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Vec2 NativeSize() const override { return Shown().Size(); }

    Texture texture;
    bool keepAspect = false;

private:
    void Draw(Painter& painter, const Rect& rect) const override;
    const Texture& Shown() const { return texture ? texture : renderTexture; }

    /// What a template names; shown until the game sets `texture`.
    RenderTexture renderTexture;
};

}  // namespace gridlash
