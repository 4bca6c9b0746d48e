#include "platform/WindowDevice.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/SdlHandles.h"

namespace gridlash {
namespace {

constexpr Pixel barColor{0x1d, 0x24, 0x40, 0xff};

SDL_Rect ToSdl(PixelBox box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void SetDrawColor(SDL_Renderer* renderer, Pixel color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

/// A texture on the renderer. Caches outlive the window, whose renderer takes its textures with it.
struct SdlUpload : TextureData::Upload {
    SdlUpload(const std::shared_ptr<SDL_Renderer>& renderer, const Bitmap& pixels, SDL_TextureAccess access)
        : owner(renderer), width(pixels.width), height(pixels.height) {
        texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
        if (!texture) Log::Error("A texture of {} x {} cannot be made: {}", width, height, SDL_GetError());
    }

    SdlUpload(const SdlUpload&) = delete;

    ~SdlUpload() override {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }

    bool Suits(const Bitmap& pixels) const {
        return !owner.expired() && width == pixels.width && height == pixels.height;
    }

    void Update(const Bitmap& pixels) const {
        // A texture that a camera draws into has no pixels of its own until something draws into it.
        if (pixels.pixels.empty()) return;
        SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), width * static_cast<int>(sizeof(Pixel)));
    }

    std::weak_ptr<SDL_Renderer> owner;
    int width;
    int height;
    SDL_Texture* texture = nullptr;
};

/// Hands the triangles to the graphics driver.
class AcceleratedDevice : public WindowDevice {
public:
    explicit AcceleratedDevice(std::shared_ptr<SDL_Renderer> renderer) : WindowDevice(std::move(renderer)) {}

    void Begin(const Texture& target, Pixel background) override {
        if (!target) return BeginScreen(background);
        SDL_SetRenderTarget(renderer.get(), Uploaded(target, Content::Cleared));
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SetDrawColor(renderer.get(), background);
        SDL_RenderClear(renderer.get());
    }

    void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) override {
        const SDL_Rect clipRect = ToSdl(clip);
        if (SDL_RectEmpty(&clipRect)) return;
        SDL_RenderSetClipRect(renderer.get(), &clipRect);
        SDL_Texture* const native = texture ? Uploaded(texture) : nullptr;

        // What covers all below it needs no blending, which spares the driver reading every pixel back.
        const bool covers =
            (!texture || texture.Data()->opaque) &&
            std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
        const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : PremultipliedBlend();
        if (native) {
            SDL_SetTextureBlendMode(native, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        }

        static_assert(sizeof(Pixel) == sizeof(SDL_Color));
        constexpr int stride = sizeof(Vertex);
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer.get(), native, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              static_cast<int>(vertices.size()), nullptr, 0, 0);
    }

    void Present() override { SDL_RenderPresent(renderer.get()); }

private:
    void BeginScreen(Pixel background) {
        // Without bars, one clear paints the whole window.
        const Vec2 window = OutputSize();
        if (view.left == 0 && view.top == 0 && view.right == window.x && view.bottom == window.y)
            return BeginView(background);
        BeginView();
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SetDrawColor(renderer.get(), background);
        SDL_RenderFillRect(renderer.get(), nullptr);
    }

    /// What the device is about to do with a texture's pixels.
    enum class Content { Shown, Cleared };

    /// Pixels about to be cleared are not copied: a picture of the screen is megabytes of them.
    SDL_Texture* Uploaded(const Texture& texture, Content content = Content::Shown) {
        TextureData& data = *texture.Data();
        if (!data.upload || !static_cast<SdlUpload&>(*data.upload).Suits(data.pixels)) {
            const auto access = data.isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
            data.upload = std::make_unique<SdlUpload>(renderer, data.pixels, access);
            data.changed = true;
        }
        auto& upload = static_cast<SdlUpload&>(*data.upload);
        if (std::exchange(data.changed, false)) {
            if (content == Content::Shown) upload.Update(data.pixels);
            if (data.onlyForDrawing) data.pixels.pixels = std::vector<Pixel>();
            SDL_SetTextureBlendMode(upload.texture, PremultipliedBlend());
            SDL_SetTextureScaleMode(upload.texture, data.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return upload.texture;
    }
};

/// Draws in memory and copies the result to the window: slow, but it works on any display.
class UnacceleratedDevice : public WindowDevice {
public:
    explicit UnacceleratedDevice(std::shared_ptr<SDL_Renderer> renderer)
        : WindowDevice(std::move(renderer)) {}

    void Begin(const Texture& target, Pixel background) override { memory.Begin(target, background); }

    void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) override {
        memory.DrawTriangles(vertices, texture, clip);
    }

    void Present() override {
        const Bitmap& pixels = memory.ScreenPixels();
        if (!copy || !copy->Suits(pixels)) copy.emplace(renderer, pixels, SDL_TEXTUREACCESS_STREAMING);
        copy->Update(pixels);
        BeginView();
        SDL_RenderCopy(renderer.get(), copy->texture, nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    }

private:
    MemoryDevice memory;
    std::optional<SdlUpload> copy;
};

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::Create(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The game draws flat and clips by rectangles, so it needs neither a depth nor a stencil buffer; left to
    // itself, the driver gives the window a depth buffer as large as the window: 8 MiB at 1080×1920.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Renderer* created = SDL_CreateRenderer(window, -1, 0);
    if (!created) throw FatalError("nothing can be drawn in the window: {}", SDL_GetError());
    const std::shared_ptr<SDL_Renderer> renderer(created, SDL_DestroyRenderer);

    if (SDL_RenderTargetSupported(created) &&
        SDL_SetRenderDrawBlendMode(created, PremultipliedBlend()) == 0) {
        return std::make_unique<AcceleratedDevice>(renderer);
    }
    Log::Warning("No graphics driver was found: drawing will be slow");
    return std::make_unique<UnacceleratedDevice>(renderer);
}

Vec2 WindowDevice::OutputSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void WindowDevice::SetVerticalSync(bool wait) {
    SDL_RenderSetVSync(renderer.get(), wait);
}

void WindowDevice::BeginView(std::optional<Pixel> clearColor) {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SetDrawColor(renderer.get(), clearColor.value_or(barColor));
    SDL_RenderClear(renderer.get());
    const SDL_Rect viewport = ToSdl(view);
    SDL_RenderSetViewport(renderer.get(), &viewport);
}

}  // namespace gridlash
