#pragma once

#include <memory>

#include "engine/core/Codec.h"
#include "engine/render/Bitmap.h"

namespace gridlash {

struct TextureData;

/// Pixels that can be drawn. Copies share them, so whoever shows a texture sees its updates.
class Texture {
public:
    static constexpr int defaultMaxSide = 4096;

    Texture() = default;
    explicit Texture(Bitmap pixels);

    /// A transparent one.
    Texture(int width, int height);

    /// Pixels that nobody reads again once they are drawn: a device with a copy of its own frees them.
    static Texture OnlyForDrawing(Bitmap pixels);

    /// From the bytes of a PNG or JPEG file; empty when they are neither, or the picture is too large.
    static Texture Decode(std::string_view bytes, int maxSide = defaultMaxSide);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Texture&) const = default;

    /// In pixels; zero for an empty texture.
    Vec2 Size() const;

    /// Replaces the content, as a video does with each frame. The size may change.
    void SetPixels(Bitmap pixels);

    /// What was last set; what a camera draws is not read back.
    const Bitmap& Pixels() const;

    /// Off: the nearest pixel is shown instead of a blend of four.
    void SetSmooth(bool smooth);

    /// For graphics devices.
    TextureData* Data() const { return data.get(); }

protected:
    std::shared_ptr<TextureData> data;
};

/// A texture that a camera draws into. Content writes `{"name": "CharacterView", "size": [512, 512]}`;
/// all who give one name share one texture, and only one of them needs to give the size. Where it is
/// shown smaller, it is drawn smaller, in steps of √2 below that size: shrunk by less than √2 where it is
/// shown, it loses no pixel between the samples of the filter, and the camera fills no more than it must.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height);

    /// Asks to be drawn at `pixels` at least: what shows it asks each frame, at the size it has at rest.
    void AskFor(Vec2 pixels) const;

    /// Takes the smallest step that holds all that was asked for since the last fit, then forgets the
    /// asks; without any it keeps its size. A new size costs a texture, so steps are far apart.
    void FitToAsked();

    void Read(const Json& json, const ReadContext&);
    Json Write() const;

private:
    void Resize(Vec2 size);
};

}  // namespace gridlash
