/*
 * Rasterises triangles on the processor, into a texture's pixels or into a screen bitmap. Begin
 * picks and clears the canvas, and the triangles that follow land there until the next Begin. Each
 * triangle is cut into rows of pixels, with texture coordinates and colour stepped along the row,
 * and each pixel is blended over what is there, so the order of drawing matters.
 */
#include "engine/render/MemoryDevice.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "engine/core/Screen.h"

namespace gridlash {
namespace {

using Channels = glm::vec4;

constexpr float fullByte = 255;

Channels Unpacked(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

/// A value that changes evenly across a triangle.
template <class Value>
struct Gradient {
    // Solves for the slopes from two sides of the triangle. Corners (0,0), (10,0), (0,10) with
    // values 0, 1, 0 give an area of 100 and 0.1 a column. The corners must not lie on one line,
    // as `area` divides.
    Gradient(const Vertex* corners, Value first, Value second, Value third) : anchor(corners[0].position) {
        const Vec2 toSecond = corners[1].position - anchor;
        const Vec2 toThird = corners[2].position - anchor;
        const float area = Cross(toSecond, toThird);
        atAnchor = first;
        perColumn = ((second - first) * toThird.y - (third - first) * toSecond.y) / area;
        perRow = ((third - first) * toSecond.x - (second - first) * toThird.x) / area;
    }

    Value At(Vec2 point) const {
        return atAnchor + perColumn * (point.x - anchor.x) + perRow * (point.y - anchor.y);
    }

    Vec2 anchor;
    Value atAnchor;
    Value perColumn;
    Value perRow;
};

Channels Sample(const TextureData& texture, Vec2 uv) {
    const Bitmap& bitmap = texture.pixels;
    const Vec2 size(bitmap.width, bitmap.height);
    // Pixel centres lie at halves: in a texture 4 wide, a coordinate of 0.5 becomes 1.5, an even
    // mix of pixels 1 and 2. The clamp repeats the edge pixels outward.
    Vec2 place = glm::clamp(uv * size - 0.5f, Vec2(0), size - 1.0f);
    if (!texture.smooth) place = glm::round(place);
    const glm::ivec2 first(place);
    const Vec2 share = place - Vec2(first);
    const Pixel* upper = &bitmap.At(first.x, first.y);
    const Pixel* lower = first.y + 1 < bitmap.height ? upper + bitmap.width : upper;
    const int next = first.x + 1 < bitmap.width ? 1 : 0;
    return glm::mix(glm::mix(Unpacked(upper[0]), Unpacked(upper[next]), share.x),
                    glm::mix(Unpacked(lower[0]), Unpacked(lower[next]), share.x), share.y);
}

void LayOver(Pixel& below, Channels above) {
    // The colour above must already be multiplied by its alpha, as it is added unscaled. The 0.5
    // makes the cut to whole bytes round to the nearest.
    const Channels sum =
        glm::clamp(above + Unpacked(below) * (1 - above.a / fullByte) + 0.5f, 0.0f, fullByte);
    below = {std::uint8_t(sum.r), std::uint8_t(sum.g), std::uint8_t(sum.b), std::uint8_t(sum.a)};
}

/// The first pixel whose centre lies at or after `edge`. Triangles that share an edge therefore neither
/// overlap nor leave a gap.
int FirstPixel(float edge, int least, int most) {
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Clamping before the cast keeps
    // far-off edges within the range of int.
    return static_cast<int>(glm::clamp(std::ceil(edge - 0.5f), float(least), float(most)));
}

float CrossingAt(float y, Vec2 upper, Vec2 lower) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

void DrawTriangle(Bitmap& canvas, const Vertex* corners, const TextureData* texture, PixelBox clip) {
    std::array points{corners[0].position, corners[1].position, corners[2].position};
    constexpr float smallestArea = 1e-6f;
    // Written as a negation so that positions that are not numbers are turned away too.
    if (!(std::abs(Cross(points[1] - points[0], points[2] - points[0])) > smallestArea)) return;
    std::ranges::sort(points, {}, [](Vec2 point) { return point.y; });
    const auto [top, middle, bottom] = points;

    // Takes the corners in their given order, not the sorted points, so that each value stays with
    // its own position.
    const Gradient<Vec2> uvs(corners, corners[0].uv, corners[1].uv, corners[2].uv);
    const Gradient<Channels> colors(corners, Unpacked(corners[0].color), Unpacked(corners[1].color),
                                    Unpacked(corners[2].color));
    const int endRow = FirstPixel(bottom.y, clip.top, clip.bottom);
    for (int row = FirstPixel(top.y, clip.top, clip.bottom); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longSide = CrossingAt(y, top, bottom);
        // A level side is never asked for its crossing, which would divide by zero: the row's
        // centre lies at or below the top and above the bottom.
        const float shortSide = y < middle.y ? CrossingAt(y, top, middle) : CrossingAt(y, middle, bottom);
        const int begin = FirstPixel(std::min(longSide, shortSide), clip.left, clip.right);
        const int end = FirstPixel(std::max(longSide, shortSide), clip.left, clip.right);

        const Vec2 start(static_cast<float>(begin) + 0.5f, y);
        // Starting afresh in each row keeps rounding errors from piling up down the triangle.
        Vec2 uv = uvs.At(start);
        Channels color = colors.At(start);
        for (int column = begin; column < end; ++column) {
            LayOver(canvas.At(column, row), texture ? Sample(*texture, uv) * color / fullByte : color);
            uv += uvs.perColumn;
            color += colors.perColumn;
        }
    }
}

}  // namespace

void MemoryDevice::Begin(const Texture& newTarget, Pixel background) {
    target = newTarget;
    if (target) {
        Bitmap& pixels = target.Data()->pixels;
        pixels.pixels.assign(static_cast<std::size_t>(pixels.width) * pixels.height, background);
    } else {
        screen = Bitmap(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y), background);
    }
}

void MemoryDevice::DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) {
    Bitmap& canvas = target ? target.Data()->pixels : screen;
    // Vertices left over after the last full three are ignored: 7 make two triangles.
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        DrawTriangle(canvas, &vertices[first], texture.Data(), clip);
    }
}

}  // namespace gridlash
