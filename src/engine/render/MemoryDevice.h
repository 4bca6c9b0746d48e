#pragma once

#include "engine/render/GraphicsDevice.h"

namespace gridlash {

/// Draws into a bitmap, as smoothly as a graphics card and without a display. SDL's own software renderer
/// neither filters textures on triangles nor places them between pixels.
class MemoryDevice : public GraphicsDevice {
public:
    void Begin(const Texture& target, Pixel background) override;
    void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) override;

    const Bitmap& ScreenPixels() const { return screen; }

private:
    Bitmap screen;
    Texture target;
};

}  // namespace gridlash
