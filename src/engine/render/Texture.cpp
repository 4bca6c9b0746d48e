/*
 * Holds the pixels of textures in data that copies share, and calls Change on it whenever content,
 * filtering or size is replaced. An ordinary texture gets its content through SetPixels, which
 * also works out what can be told from the pixels alone. A render texture holds just a width and
 * height here, with no pixels behind them. It gathers the sizes asked for through AskFor, and
 * FitToAsked then picks a step below its largest size.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/GraphicsDevice.h"

namespace gridlash {
namespace {

bool TouchesEdge(const Bitmap& bitmap) {
    constexpr int solidAlpha = 160;
    // Without pixels there is nothing for At to read, even when the bitmap has a width and height.
    if (bitmap.pixels.empty()) return false;
    for (int x = 0; x < bitmap.width; ++x) {
        if (std::max(bitmap.At(x, 0).a, bitmap.At(x, bitmap.height - 1).a) > solidAlpha) return true;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        if (std::max(bitmap.At(0, y).a, bitmap.At(bitmap.width - 1, y).a) > solidAlpha) return true;
    }
    return false;
}

}  // namespace

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}

Texture Texture::OnlyForDrawing(Bitmap pixels) {
    Texture texture(std::move(pixels));
    texture.data->onlyForDrawing = true;
    return texture;
}

Texture Texture::Decode(std::string_view bytes, int maxSide) {
    auto bitmap = Bitmap::Decode(bytes, maxSide);
    return bitmap ? Texture(std::move(*bitmap)) : Texture();
}

Vec2 Texture::Size() const {
    return {Pixels().width, Pixels().height};
}

void Texture::SetPixels(Bitmap pixels) {
    // Existing data is kept and refilled, which is how copies see the update. A copy taken while
    // the texture was still empty has no data to share and does not follow.
    if (!data) data = std::make_shared<TextureData>();
    // One transparent pixel stands in for an empty bitmap, so the content set here has at least
    // one pixel.
    data->pixels = pixels.pixels.empty() ? Bitmap(1, 1) : std::move(pixels);
    data->touchesEdge = TouchesEdge(data->pixels);
    // Most pictures tell at their first pixel.
    data->opaque = !data->isTarget &&
                   std::ranges::all_of(data->pixels.pixels, [](Pixel pixel) { return pixel.a == 255; });
    data->Change();
}

const Bitmap& Texture::Pixels() const {
    static const Bitmap none;
    return data ? data->pixels : none;
}

void Texture::SetSmooth(bool smooth) {
    if (!data) return;
    data->smooth = smooth;
    data->Change();
}

RenderTexture::RenderTexture(int width, int height) {
    data = std::make_shared<TextureData>();
    data->isTarget = true;
    data->onlyForDrawing = true;
    Resize({width, height});
    // Taken after Resize, which raises sides below 1, so the steps of FitToAsked start from a size
    // of at least 1 by 1.
    data->largestSize = Size();
}

void RenderTexture::Resize(Vec2 size) {
    // The device that draws into it first makes its pixels: a window's device keeps its own, and megabytes
    // of them would be made and dropped again.
    data->pixels = Bitmap();
    // `largestSize` is left alone here: fitting goes through this method too and must keep
    // counting its steps from the same size.
    data->pixels.width = std::max(static_cast<int>(size.x), 1);
    data->pixels.height = std::max(static_cast<int>(size.y), 1);
    data->Change();
}

void RenderTexture::AskFor(Vec2 pixels) const {
    // Each side is gathered on its own: asks for 200 by 50 and 100 by 80 make 200 by 80.
    if (data) data->askedSize = glm::max(data->askedSize, pixels);
}

void RenderTexture::FitToAsked() {
    if (!data || data->askedSize == Vec2(0)) return;
    const Vec2 asked = std::exchange(data->askedSize, Vec2(0));
    const auto step = [&](int down) {
        // From a side of 512 the steps are 512, 363, 256, 182 and so on. An ask for 300 gets 363,
        // and an ask for 600 gets 512, the largest there is.
        return glm::max(glm::ceil(data->largestSize * std::exp2(-0.5f * static_cast<float>(down))), Vec2(1));
    };
    // Rounding up makes small steps repeat at last, and the loop ends there; a tiny ask would
    // otherwise keep it going for ever at 1 by 1.
    int down = 0;
    while (step(down + 1) != step(down) && glm::all(glm::greaterThanEqual(step(down + 1), asked))) ++down;
    const Vec2 fitted = step(down);
    // Resize drops the pixels and reports a change, so it is called only for a size that differs.
    if (fitted != Size()) Resize(fitted);
}

void RenderTexture::Read(const Json& json, const ReadContext&) {
    // The first use of a name makes a texture of 1 by 1; later ones copy it and so share its data,
    // whichever of them brings the size.
    static std::map<std::string, RenderTexture> named;
    if (json.IsNull()) {
        *this = {};
        return;
    }
    const Json* name = json.IsString() ? &json : json.Find("name");
    if (!name) throw ContentError("a render texture needs a name");
    *this = named.try_emplace(name->AsString(), 1, 1).first->second;

    const Json* size = json.Find("size");
    if (!size) return;
    const Vec2 wanted = glm::floor(FromJson<Vec2>(*size));
    // The size was rounded down before, so 512.7 passes as 512, while 0.9 becomes 0 and is
    // refused.
    if (wanted != glm::clamp(wanted, 1.0f, float{defaultMaxSide})) {
        throw ContentError("{} is no size for a texture", size->Dump());
    }
    // A scene that names it again leaves it at the size that it is drawn at.
    if (wanted == data->largestSize) return;
    Resize(wanted);
    data->largestSize = wanted;
}

Json RenderTexture::Write() const {
    // The largest size is written, not the step that the texture is drawn at now.
    return data ? Json(Json::Members{{"size", ToJson(data->largestSize)}}) : Json();
}

}  // namespace gridlash
