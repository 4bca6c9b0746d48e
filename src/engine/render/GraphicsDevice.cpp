#include "engine/render/GraphicsDevice.h"

#include <atomic>

#include "engine/core/Polygon.h"

namespace gridlash {
namespace {

/// Counts on any thread: pictures are made off the game thread too.
std::uint64_t NextNumber() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

void TextureData::Change() {
    changed = true;
    stamp = NextNumber();
}

GraphicsDevice::GraphicsDevice() : id(NextNumber()) {}

void GraphicsDevice::Send(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) {
    pixelsSent += PixelsCovered(vertices, clip);
    DrawTriangles(vertices, texture, clip);
}

double GraphicsDevice::PixelsCovered(std::span<const Vertex> vertices, PixelBox clip) {
    const Rect box{{clip.left, clip.top}, {clip.right, clip.bottom}};
    if (box.Size().x <= 0 || box.Size().y <= 0) return 0;
    double covered = 0;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const Triangle triangle{vertices[first].position, vertices[first + 1].position,
                                vertices[first + 2].position};
        const Rect bounds = BoundsOf(triangle);
        const bool inside = bounds.min.x >= box.min.x && bounds.min.y >= box.min.y &&
                            bounds.max.x <= box.max.x && bounds.max.y <= box.max.y;
        // Most triangles lie inside their clip; those of a backdrop or a glow reach beyond the screen.
        const float area =
            inside ? SignedArea(triangle) : SignedArea(Cropped({triangle.begin(), triangle.end()}, box));
        covered += std::abs(area);
    }
    return covered;
}

}  // namespace gridlash
