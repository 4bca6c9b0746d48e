#include "engine/render/Sprite.h"

#include <limits>

#include "engine/core/Resources.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PreparedPictures.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SvgDocument.h"

namespace gridlash {
namespace {

constexpr std::string_view vectorExtension = ".svg";
constexpr std::array<std::string_view, 3> bitmapExtensions{".png", ".jpg", ".jpeg"};
constexpr float rasterBudgetInScreens = 5;

// Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole path is the name.
std::string NameIn(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

struct Sprite::Picture {
    // For a sprite made from a texture this is the name that it was given.
    std::string path;
    Vec2 pivot{0.5f};
    Border border;

    /// One of the two is there.
    std::optional<SvgDocument> drawing;
    Texture texture;
};

Sprite::Sprite(Texture texture, Vec2 pivot, std::string name, Border border) {
    // An empty texture leaves the sprite empty, so Decode reports bytes that it cannot read as an
    // empty sprite, where Find throws.
    if (texture) picture = std::make_shared<Picture>(Picture{std::move(name), pivot, border, {}, texture});
}

Sprite Sprite::Load(const std::string& path) {
    Sprite sprite = Find(path);
    if (!sprite) throw ContentError("{}: no such picture among the assets", path);
    return sprite;
}

// A drawing wins over a bitmap of the same path. Only successes are remembered: a path without a
// picture is looked for again at the next call, and gives an empty sprite.
Sprite Sprite::Find(const std::string& path) {
    static std::map<std::string, Sprite> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    if (auto text = Resources::ReadIfPresent(path, vectorExtension)) {
        // Parsed before the map gets its entry, so that a drawing that throws does not leave an
        // empty sprite behind as if it were loaded.
        const SvgDocument drawing = Within(path + ".svg", [&] { return SvgDocument(std::move(*text)); });
        Sprite& sprite = loaded[path];
        sprite.picture = std::make_shared<Picture>(Picture{path, drawing.pivot, drawing.border, drawing, {}});
        return sprite;
    }
    for (const std::string_view extension : bitmapExtensions) {
        const auto bytes = Resources::ReadIfPresent(path, extension);
        if (!bytes) continue;
        const Texture texture = Texture::Decode(*bytes);
        if (!texture) throw ContentError("{}{}: broken, or too large a picture", path, extension);
        return loaded[path] = Sprite(texture, Vec2(0.5f), path);
    }
    return {};
}

Sprite Sprite::Decode(std::string_view bytes, int maxSide) {
    return Sprite(Texture::Decode(bytes, maxSide));
}

const Sprite::Picture& Sprite::Content() const {
    // Stands in for the missing picture of an empty sprite, so that the getters need no check of
    // their own: its path is empty and its pivot the middle.
    static const Picture none;
    return picture ? *picture : none;
}

std::string Sprite::Name() const {
    return NameIn(Path());
}

const std::string& Sprite::Path() const {
    return Content().path;
}

Vec2 Sprite::Size() const {
    return Content().drawing ? Content().drawing->size : Content().texture.Size();
}

Vec2 Sprite::WorldSize() const {
    // A drawing brings its own density; a bitmap goes by the common pixelsPerUnit.
    return Size() / (Content().drawing ? Content().drawing->density : pixelsPerUnit);
}

Vec2 Sprite::Pivot() const {
    return Content().pivot;
}

Border Sprite::GetBorder() const {
    return Content().border;
}

namespace {

using RasterKey = Sprite::RasterKey;

std::size_t rastersMadeOnDemand = 0;

using Kept = RasterKept;

RasterCache<RasterKey>& Rasters() {
    static RasterCache<RasterKey> rasters(rasterBudgetInScreens);
    return rasters;
}

/// The share of a drawing that a raster keeps is rounded out to these steps, so that it stays the same
/// while what shows it moves by a fraction of a pixel.
constexpr int shareSteps = 64;
/// The pixels kept beyond the share, which the filter reads at its edge.
constexpr int rimPixels = 2;

/// The pixels of the whole raster that it keeps, from the top left corner.
PixelBox PartOf(const RasterKey& key) {
    // Steps count from the bottom, pixel rows from the top, hence the turned top and bottom. With
    // a width of 100, steps 16 to 48 give pixels 25 to 75, and with the rim 23 to 77. The rim is
    // cut off at the raster's own edges.
    const auto [drawing, left, bottom, right, top, width, height] = key;
    const auto down = [](int steps, int pixels) { return steps * pixels / shareSteps; };
    const auto up = [](int steps, int pixels) { return (steps * pixels + shareSteps - 1) / shareSteps; };
    return {std::max(0, down(left, width) - rimPixels),
            std::max(0, down(shareSteps - top, height) - rimPixels),
            std::min(width, up(right, width) + rimPixels),
            std::min(height, up(shareSteps - bottom, height) + rimPixels)};
}

// Turns the kept pixels back into a share that counts from the bottom. It includes the rim, so it
// depends on the size: steps 16 to 48 are 0.23 to 0.77 of a width of 100, but 0.24 to 0.76 of 200.
Rect ShareOf(const RasterKey& key) {
    const PixelBox part = PartOf(key);
    const Vec2 whole(std::get<5>(key), std::get<6>(key));
    return {Vec2(part.left, whole.y - part.bottom) / whole, Vec2(part.right, whole.y - part.top) / whole};
}

Vec2 PixelsOf(const RasterKey& key) {
    const PixelBox part = PartOf(key);
    return {part.right - part.left, part.bottom - part.top};
}

/// The keys of every size of a share of a drawing lie from the first to the last.
RasterKey FirstRelative(RasterKey key) {
    // Width and height come last in the key, so between these two bounds only they differ, and a
    // search in that range stays with one drawing and one share.
    std::get<5>(key) = std::get<6>(key) = 0;
    return key;
}

RasterKey LastRelative(RasterKey key) {
    std::get<5>(key) = std::get<6>(key) = std::numeric_limits<int>::max();
    return key;
}

}  // namespace

// Needs a sprite with a drawing; the callers check that first. The key holds the drawing, the seen
// share in steps, and the size of the whole raster, not of the part kept.
RasterKey Sprite::RasterKeyFor(Vec2 shownSize, const Rect& seen) const {
    // The two sides keep their proportion as far as they can: the library draws strokes with one width.
    const Vec2 size = Size();
    // The larger ratio counts, so that neither side gets too few pixels: a 200 by 100 drawing
    // shown at 100 by 100 takes 1, not 0.5, before the detail is applied.
    const float scale = std::max(shownSize.x / size.x, shownSize.y / size.y) * picture->drawing->detail;
    const float longest = std::max(size.x, size.y);
    // Only the longer side goes through RasterLength, and the other follows in proportion: if it
    // gives 256 for a 200 by 100 drawing, the raster is 256 by 128.
    const glm::ivec2 pixels(glm::ceil(size / longest * static_cast<float>(RasterLength(longest * scale))));
    // Rounded outwards, so that nothing seen is cut off: 0.26 to 0.74 becomes steps 16 to 48.
    const glm::ivec2 from(glm::floor(glm::clamp(seen.min, 0.0f, 1.0f) * static_cast<float>(shareSteps)));
    const glm::ivec2 to(glm::ceil(glm::clamp(seen.max, 0.0f, 1.0f) * static_cast<float>(shareSteps)));
    // Drawings stay loaded for good, so their addresses can stand for them.
    return {picture.get(), from.x, from.y, to.x, to.y, pixels.x, pixels.y};
}

// Also on the workers: their jobs hold the drawing, which its own copy of the text keeps apart from the
// frame.
Texture Sprite::Rasterise(const std::shared_ptr<const Picture>& picture, const RasterKey& key) {
    return Texture::OnlyForDrawing(Within(picture->path + ".svg", [&] {
        return picture->drawing->Rasterise(std::get<5>(key), std::get<6>(key), PartOf(key));
    }));
}

Sprite::Part Sprite::TextureFor(Vec2 shownSize, bool passing, const Rect& seen) const {
    if (!Content().drawing) return {Content().texture};
    const RasterKey key = RasterKeyFor(shownSize, seen);
    // Once it is made at one size, the other sizes that it passes through are made beside the frames.
    if (Tasks::PoolRuns() && !Rasters().IsMade(key)) {
        if (const auto standIn =
                Rasters().NearestMade(FirstRelative(key), LastRelative(key), PixelsOf(key))) {
            // A size that is only passing begins no raster of its own, so an animated size does
            // not start one for every frame.
            if (!passing) MakeBeside(key, Kept::WhileShown);
            return {Rasters().Get(*standIn, [] { return Texture(); }), ShareOf(*standIn)};
        }
    }
    // Reached when the raster is made, when no other size can stand in, or when no pool runs. If
    // the cache has to call the maker, the drawing is rastered within this call, which the counter
    // records.
    const Texture texture = Rasters().Get(key, [&] {
        ++rastersMadeOnDemand;
        return Rasterise(picture, key);
    });
    return {texture, ShareOf(key)};
}

// True means that TextureFor has something to show without drawing it first, even if only at
// another size, or that waiting would not help, as without a pool. After false the raster is on
// its way, and the caller can ask again later.
bool Sprite::MakeReadyFor(Vec2 shownSize, const Rect& seen) const {
    if (!Content().drawing || !Tasks::PoolRuns()) return true;
    const RasterKey key = RasterKeyFor(shownSize, seen);
    if (Rasters().IsMade(key) || Rasters().IsPrepared(key) ||
        Rasters().NearestMade(FirstRelative(key), LastRelative(key), PixelsOf(key)))
        return true;
    MakeBeside(key, Kept::WhileShown);
    return false;
}

std::size_t Sprite::RastersMadeOnDemand() {
    return rastersMadeOnDemand;
}

Task<Texture> Sprite::Prepare(Vec2 shownSize, const Rect& seen, Wanted wanted) const {
    if (!Content().drawing) return {};
    const RasterKey key = RasterKeyFor(shownSize, seen);
    // While pictures are being noted nothing is begun here: the note carries how to begin the
    // raster and how to release it, and the caller gets an empty task.
    if (PreparedPictures* noting = PreparedPictures::Noting()) {
        const auto [drawing, left, bottom, right, top, width, height] = key;
        noting->Add(
            fmt::format("{}:{}x{}:{},{},{},{}", drawing, width, height, left, bottom, right, top), wanted,
            [sprite = *this, key](bool ahead) {
                TaskGroup prepared;
                prepared.Add(sprite.MakeBeside(key, ahead ? Kept::Ahead : Kept::ForTheScene));
                return prepared;
            },
            [key](PreparedPictures::Release release) {
                if (release == PreparedPictures::Release::Ahead) return Rasters().DropAhead(key);
                Rasters().Release(key, release == PreparedPictures::Release::All);
            });
        return {};
    }
    return MakeBeside(key, Kept::ForTheScene);
}

Task<Texture> Sprite::MakeBeside(const RasterKey& key, RasterKept kept) const {
    // The cache is told the size of the part kept, which can be much smaller than the whole raster
    // that the key names.
    return Rasters().Begin(key, PixelsOf(key), kept,
                           [picture = picture, key] { return Rasterise(picture, key); });
}

// Null gives an empty sprite, as Write puts it down; a path without a picture throws, through
// Load.
void Sprite::Read(const Json& json, const ReadContext&) {
    *this = json.IsNull() ? Sprite() : Load(json.AsString());
}

Json Sprite::Write() const {
    return picture ? Json(Path()) : Json();
}

SpriteAtlas SpriteAtlas::Load(const std::string& folder) {
    static std::map<std::string, SpriteAtlas> loaded;
    if (const auto known = loaded.find(folder); known != loaded.end()) return known->second;

    Paths paths;
    const auto addAll = [&](std::string_view extension) {
        // The first path with a name stays, since emplace does not replace; drawings are added
        // first and so win over bitmaps, as in Sprite::Find.
        for (const std::string& path : Resources::List(folder, extension)) paths.emplace(NameIn(path), path);
    };
    addAll(vectorExtension);
    std::ranges::for_each(bitmapExtensions, addAll);
    if (paths.empty()) throw ContentError("{}: no such folder of pictures among the assets", folder);

    // The entry is made only after the folder proved to hold pictures, so a failed load is not
    // remembered.
    SpriteAtlas& atlas = loaded[folder];
    atlas.folder = folder;
    atlas.paths = std::make_shared<Paths>(std::move(paths));
    return atlas;
}

// An unknown name or an empty atlas gives an empty sprite. The picture itself is loaded only here,
// so a broken one throws now and not when the atlas is loaded.
Sprite SpriteAtlas::GetSprite(const std::string& name) const {
    return paths && paths->contains(name) ? Sprite::Load(paths->at(name)) : Sprite();
}

void SpriteAtlas::Read(const Json& json, const ReadContext&) {
    *this = json.IsNull() ? SpriteAtlas() : Load(json.AsString());
}

Json SpriteAtlas::Write() const {
    return paths ? Json(folder) : Json();
}

}  // namespace gridlash
