#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/GraphicsDevice.h"

namespace gridlash {
namespace {

bool TouchesEdge(const Bitmap& bitmap) {
    constexpr int solidAlpha = 160;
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
    if (!data) data = std::make_shared<TextureData>();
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

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    data->isTarget = true;
    data->onlyForDrawing = true;
}

void RenderTexture::Read(const Json& json, const ReadContext&) {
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
    if (wanted != glm::clamp(wanted, 1.0f, float{defaultMaxSide})) {
        throw ContentError("{} is no size for a texture", size->Dump());
    }
    if (wanted != Size()) SetPixels(Bitmap(static_cast<int>(wanted.x), static_cast<int>(wanted.y)));
}

Json RenderTexture::Write() const {
    return data ? Json(Json::Members{{"size", ToJson(Size())}}) : Json();
}

}  // namespace gridlash
