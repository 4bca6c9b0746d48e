#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Texture.h"

namespace gridlash {

/// Positions are pixels and texture coordinates are fractions, both from the top left corner.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Pixel color;
};

/// Whole pixels, from the top left corner; `right` and `bottom` lie just outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelBox&) const = default;
};

/// What a texture holds.
struct TextureData {
    /// A device's own copy of the pixels.
    struct Upload {
        virtual ~Upload() = default;
    };

    Bitmap pixels;
    bool smooth = true;
    bool isTarget = false;

    /// Nobody will read it again, so a device with a copy of its own may free the pixels; the size stays.
    /// That device must then be the only one that the process draws on.
    bool onlyForDrawing = false;

    /// Whether the picture runs into the edge of the texture, where it needs smoothing when turned.
    bool touchesEdge = true;

    /// Every pixel hides what lies below it. Never so for a texture that a camera draws into; so for a
    /// picture of the screen that starts from its background.
    bool opaque = false;

    /// For a texture that a camera draws into: the size that content gives, the most that it is drawn at,
    /// and the most that it was asked to be shown at since its size was last fitted (see RenderTexture).
    Vec2 largestSize{0};
    Vec2 askedSize{0};

    /// Set by every change, cleared by the device that has taken the change over.
    bool changed = true;

    /// New with every change, and never given to another texture: what is drawn from it may be kept while
    /// this stays the same.
    std::uint64_t stamp = 0;

    /// Marks a change: what `changed` and `stamp` tell.
    void Change();

    std::unique_ptr<Upload> upload;
};

/// Where triangles become pixels: the graphics card behind a window, or plain memory.
class GraphicsDevice {
public:
    GraphicsDevice();
    virtual ~GraphicsDevice() = default;

    /// Tells this device from every other of the process, those made later at the same address too.
    std::uint64_t Id() const { return id; }

    /// Clears `target`, or the screen when that is empty, and sends the triangles that follow there.
    virtual void Begin(const Texture& target, Pixel background) = 0;

    /// Three vertices a triangle, laid over what is there. Without a texture they are plain.
    virtual void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) = 0;

    /// Draws the triangles and counts the pixels that they fill. Painters send everything this way.
    void Send(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip);

    /// The pixels filled by all the triangles sent so far, inside their clips, on the screen and in textures:
    /// the work of the device, which grows with each pixel that it blends.
    double PixelsSent() const { return pixelsSent; }

    /// True for one that is sent each picture, shape or line of text as a batch of its own, to tell what
    /// changed from one frame to the next, and joins them again itself.
    virtual bool TakesDrawingsApart() const { return false; }

    /// The pixels that the triangles cover inside the clip.
    static double PixelsCovered(std::span<const Vertex> vertices, PixelBox clip);

private:
    std::uint64_t id;
    double pixelsSent = 0;
};

}  // namespace gridlash
