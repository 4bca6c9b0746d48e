#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Tasks.h"
#include "engine/render/PreparedPictures.h"
#include "engine/render/Texture.h"

namespace gridlash {

/// Pixels of a picture to one unit of the world, unless it says otherwise. In the UI a pixel is a unit.
constexpr float pixelsPerUnit = 100;

/// The rim of a picture that keeps its size when the picture is sliced or tiled, in pixels.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

enum class RasterKept;

/// A picture with a pivot and a border; cheap to copy, and empty by default.
/// Content names one by its resource path: an SVG, PNG or JPEG file.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Texture texture, Vec2 pivot = Vec2(0.5f), std::string name = {}, Border border = {});

    /// A missing or broken picture is a ContentError.
    static Sprite Load(const std::string& path);

    /// Empty when there is no such picture.
    static Sprite Find(const std::string& path);

    /// From the bytes of a PNG or JPEG file; empty when they are neither, or the picture is too large.
    static Sprite Decode(std::string_view bytes, int maxSide = Texture::defaultMaxSide);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The file's name, without folder and extension.
    std::string Name() const;
    const std::string& Path() const;

    /// In pixels.
    Vec2 Size() const;
    Vec2 WorldSize() const;

    /// Width over height; 1 for an empty sprite.
    float Aspect() const { return picture ? Size().x / Size().y : 1; }

    /// Fractions of the size, from the bottom left corner.
    Vec2 Pivot() const;
    Border GetBorder() const;

    /// The rectangle of that size whose pivot lies on the origin.
    Rect RectOfSize(Vec2 size) const { return {-Pivot() * size, (1.0f - Pivot()) * size}; }
    Rect WorldRect() const { return RectOfSize(WorldSize()); }

    /// A texture of the picture, and the share of the picture that it holds: fractions of its size from the
    /// bottom left corner.
    struct Part {
        Texture texture;
        Rect share = whole;
    };
    static constexpr Rect whole{Vec2(0), Vec2(1)};

    /// The pixels to draw it with when it covers that many pixels of the screen. While a pool runs, a size
    /// made before stands in for one not made yet, which is made beside the frames; `passing` through the
    /// size, it is not. Where only the share `seen` of a drawing can be seen, it is made no further than
    /// that, to the next sixty-fourth of its size and a rim of pixels beyond.
    Part TextureFor(Vec2 shownSize, bool passing = false, const Rect& seen = whole) const;

    /// Begins making what TextureFor will give for that size beside the frames, when a pool runs, so that the
    /// frame that first shows it need not; it is then kept while the scene on the screen lasts, unless it is
    /// let go of (Canvas::LetGoOf). While a PreparedPictures notes, it is noted there instead, as `wanted`,
    /// and nothing is begun.
    Task<Texture> Prepare(Vec2 shownSize, const Rect& seen = whole, Wanted wanted = Wanted::AtOnce) const;

    /// Begins making that size beside the frames unless TextureFor can give it, or another size of the
    /// picture that stands in, without rasterising it there and then; returns whether it can. What it begins
    /// is kept only while it is shown, not for the scene as what Prepare begins.
    bool MakeReadyFor(Vec2 shownSize, const Rect& seen = whole) const;

    /// How many drawings TextureFor has had to rasterise there and then, not having them prepared.
    static std::size_t RastersMadeOnDemand();

    void Read(const Json& json, const ReadContext&);
    Json Write() const;

    /// How a raster of a drawing is known: the drawing, the share of it kept in sixty-fourths (left, bottom,
    /// right, top) and the size of the whole.
    using RasterKey = std::tuple<const void*, int, int, int, int, int, int>;

private:
    struct Picture;

    const Picture& Content() const;
    RasterKey RasterKeyFor(Vec2 shownSize, const Rect& seen) const;
    Task<Texture> MakeBeside(const RasterKey& key, RasterKept kept) const;
    static Texture Rasterise(const std::shared_ptr<const Picture>& picture, const RasterKey& key);

    std::shared_ptr<const Picture> picture;
};

/// The pictures in a folder and below it, looked up by name. Content names one by the folder's path.
class SpriteAtlas {
public:
    /// A folder without pictures is a ContentError.
    static SpriteAtlas Load(const std::string& folder);

    explicit operator bool() const { return paths != nullptr; }

    /// Empty when the atlas has no picture of that name.
    Sprite GetSprite(const std::string& name) const;

    void Read(const Json& json, const ReadContext&);
    Json Write() const;

private:
    using Paths = std::map<std::string, std::string>;

    std::string folder;
    std::shared_ptr<const Paths> paths;
};

}  // namespace gridlash
