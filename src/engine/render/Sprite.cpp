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

std::string NameIn(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

struct Sprite::Picture {
    std::string path;
    Vec2 pivot{0.5f};
    Border border;

    /// One of the two is there.
    std::optional<SvgDocument> drawing;
    Texture texture;
};

Sprite::Sprite(Texture texture, Vec2 pivot, std::string name, Border border) {
    if (texture) picture = std::make_shared<Picture>(Picture{std::move(name), pivot, border, {}, texture});
}

Sprite Sprite::Load(const std::string& path) {
    Sprite sprite = Find(path);
    if (!sprite) throw ContentError("{}: no such picture among the assets", path);
    return sprite;
}

Sprite Sprite::Find(const std::string& path) {
    static std::map<std::string, Sprite> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    if (auto text = Resources::ReadIfPresent(path, vectorExtension)) {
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
    return Size() / (Content().drawing ? Content().drawing->density : pixelsPerUnit);
}

Vec2 Sprite::Pivot() const {
    return Content().pivot;
}

Border Sprite::GetBorder() const {
    return Content().border;
}

namespace {

// Drawings stay loaded for good, so their addresses can stand for them.
using RasterKey = std::tuple<const void*, int, int>;

std::size_t rastersMadeOnDemand = 0;

using Kept = RasterKept;

RasterCache<RasterKey>& Rasters() {
    static RasterCache<RasterKey> rasters(rasterBudgetInScreens);
    return rasters;
}

Vec2 PixelsOf(const RasterKey& key) {
    return {std::get<1>(key), std::get<2>(key)};
}

}  // namespace

RasterKey Sprite::RasterKeyFor(Vec2 shownSize) const {
    // The two sides keep their proportion as far as they can: the library draws strokes with one width.
    const Vec2 size = Size();
    const float scale = std::max(shownSize.x / size.x, shownSize.y / size.y) * picture->drawing->detail;
    const float longest = std::max(size.x, size.y);
    const Vec2 pixels = glm::ceil(size / longest * static_cast<float>(RasterLength(longest * scale)));
    return {picture.get(), static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

/// The keys of every size of the picture lie from the first to the last.
RasterKey Sprite::FirstRelative() const {
    return {picture.get(), 0, 0};
}

RasterKey Sprite::LastRelative() const {
    constexpr int any = std::numeric_limits<int>::max();
    return {picture.get(), any, any};
}

// Also on the workers: their jobs hold the drawing, which its own copy of the text keeps apart from the
// frame.
Texture Sprite::Rasterise(const std::shared_ptr<const Picture>& picture, const RasterKey& key) {
    const auto [width, height] = std::pair(std::get<1>(key), std::get<2>(key));
    return Texture::OnlyForDrawing(
        Within(picture->path + ".svg", [&] { return picture->drawing->Rasterise(width, height); }));
}

Texture Sprite::TextureFor(Vec2 shownSize, bool passing) const {
    if (!Content().drawing) return Content().texture;
    const RasterKey key = RasterKeyFor(shownSize);
    // Once it is made at one size, the other sizes that it passes through are made beside the frames.
    if (Tasks::PoolRuns() && !Rasters().IsMade(key)) {
        if (const auto standIn = Rasters().NearestMade(FirstRelative(), LastRelative(), PixelsOf(key))) {
            if (!passing) MakeBeside(key, Kept::WhileShown);
            return Rasters().Get(*standIn, [] { return Texture(); });
        }
    }
    return Rasters().Get(key, [&] {
        ++rastersMadeOnDemand;
        return Rasterise(picture, key);
    });
}

bool Sprite::MakeReadyFor(Vec2 shownSize) const {
    if (!Content().drawing || !Tasks::PoolRuns()) return true;
    const RasterKey key = RasterKeyFor(shownSize);
    if (Rasters().IsMade(key) || Rasters().IsPrepared(key) ||
        Rasters().NearestMade(FirstRelative(), LastRelative(), PixelsOf(key)))
        return true;
    MakeBeside(key, Kept::WhileShown);
    return false;
}

std::size_t Sprite::RastersMadeOnDemand() {
    return rastersMadeOnDemand;
}

Task<Texture> Sprite::Prepare(Vec2 shownSize) const {
    if (!Content().drawing) return {};
    const RasterKey key = RasterKeyFor(shownSize);
    if (PreparedPictures* noting = PreparedPictures::Noting()) {
        noting->Add(
            fmt::format("{}:{}x{}", std::get<0>(key), std::get<1>(key), std::get<2>(key)),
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
    return Rasters().Begin(key, PixelsOf(key), kept,
                           [picture = picture, key] { return Rasterise(picture, key); });
}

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
        for (const std::string& path : Resources::List(folder, extension)) paths.emplace(NameIn(path), path);
    };
    addAll(vectorExtension);
    std::ranges::for_each(bitmapExtensions, addAll);
    if (paths.empty()) throw ContentError("{}: no such folder of pictures among the assets", folder);

    SpriteAtlas& atlas = loaded[folder];
    atlas.folder = folder;
    atlas.paths = std::make_shared<Paths>(std::move(paths));
    return atlas;
}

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
