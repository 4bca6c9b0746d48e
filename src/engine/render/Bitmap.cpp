/*
 * Converts PNG and JPEG files, raw RGBA bytes and SDL surfaces into bitmaps with alpha multiplied
 * in, and bitmaps back into surfaces and PNG files with plain alpha. Decode first reads the size
 * from the header, then walks the file's structure to its end marker, and only then hands the
 * bytes to SDL_image. FromRgba multiplies alpha in for the decoded pictures as well, and ToSurface
 * divides it out again.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/render/SdlHandles.h"

namespace gridlash {
namespace {

constexpr int fullByte = 255;
constexpr int bytesPerPixel = 4;

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and called for every vertex.
    return static_cast<std::uint8_t>(Clamp01(channel) * fullByte + 0.5f);
}

Pixel Premultiplied(const std::uint8_t* rgba) {
    const int alpha = rgba[3];
    const auto scaled = [alpha](int channel) {
        // Adding half the divisor rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        // A full channel comes out equal to alpha.
        return std::uint8_t((channel * alpha + fullByte / 2) / fullByte);
    };
    return {scaled(rgba[0]), scaled(rgba[1]), scaled(rgba[2]), rgba[3]};
}

/// Bytes beyond the end read as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t at = offset; at < offset + length; ++at) {
        // Bytes 0x01 0x02 give 258. Four bytes are the most that the result holds.
        value = value << 8 | (at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0);
    }
    return value;
}

std::optional<std::uint32_t> LongestSideOfPng(std::string_view bytes) {
    constexpr std::size_t headerType = 12, width = 16, height = 20;
    // The header chunk comes first in a PNG, after 8 bytes of signature and 4 of length, so the
    // sides stand at fixed offsets.
    if (bytes.size() < height || bytes.substr(headerType, 4) != "IHDR") return std::nullopt;
    return std::max(BigEndian(bytes, width, 4), BigEndian(bytes, height, 4));
}

/// Walks from segment to segment up to the one that starts the frame.
std::optional<std::uint32_t> LongestSideOfJpeg(std::string_view bytes) {
    constexpr std::uint32_t markerLead = 0xff, baselineFrame = 0xc0, progressiveFrame = 0xc2;
    // Starts behind the two bytes that open the file. Past the end a zero is read, which is no
    // marker lead, so the loop stops there.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == markerLead;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            // Two bytes of marker, two of length and one of sample precision precede the height
            // and the width.
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
        constexpr std::uint32_t firstBareMarker = 0xd0, lastBareMarker = 0xd9;
        // These markers have no length field to jump by.
        if (marker < baselineFrame || (marker >= firstBareMarker && marker <= lastBareMarker)) break;
        // A repeated lead byte is padding and skipped singly. A segment's length counts its own
        // two bytes but not the marker: a length of 16 moves on by 18.
        at += marker == markerLead ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// Every chunk lies wholly within the bytes, up to the one that ends the file. The decoder would read on past
/// a short file into whatever its buffer held.
bool IsWholePng(std::string_view bytes) {
    constexpr std::size_t signature = 8, lengthAndType = 8, checksum = 4;
    constexpr std::uint32_t longestChunk = 0x7fffffff;
    for (std::size_t at = signature; at + lengthAndType <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at, 4);
        if (length > longestChunk) return false;
        // A chunk is length, type, data and checksum. An empty end chunk at offset 100 thus needs
        // a file of at least 112 bytes.
        const std::size_t end = at + lengthAndType + length + checksum;
        if (end > bytes.size()) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at = end;
    }
    return false;
}

/// Walks the segments and the coded data between them up to the marker that ends the picture; a short file
/// would otherwise be decoded with grey where its end is missing.
bool IsWholeJpeg(std::string_view bytes) {
    constexpr std::uint32_t markerLead = 0xff, stuffing = 0x00, endOfPicture = 0xd9, startOfScan = 0xda;
    const auto isBare = [](std::uint32_t marker) {
        return (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01;
    };
    std::size_t at = 2;
    while (at + 2 <= bytes.size()) {
        if (BigEndian(bytes, at, 1) != markerLead) return false;
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        // Lead bytes may be repeated as padding before a marker; the last of them belongs to it.
        if (marker == markerLead) {
            ++at;
            continue;
        }
        if (marker == endOfPicture) return true;
        if (isBare(marker)) {
            at += 2;
            continue;
        }
        // A length that points past the end also ends the outer loop, and the file counts as cut
        // short.
        at += 2 + BigEndian(bytes, at + 2, 2);
        // Only a scan header is followed by coded data. A progressive picture has several scans,
        // so the outer loop takes over again after each.
        if (marker != startOfScan) continue;
        // Coded data runs up to the next marker; a lead byte inside it is followed by a stuffing byte or a
        // restart marker.
        while (at + 1 < bytes.size()) {
            const std::uint32_t next = BigEndian(bytes, at + 1, 1);
            if (BigEndian(bytes, at, 1) == markerLead && next != stuffing && !isBare(next)) break;
            // A lead byte goes together with its companion, so that the second is not examined as
            // the start of a marker.
            at += BigEndian(bytes, at, 1) == markerLead ? 2 : 1;
        }
    }
    return false;
}

}  // namespace

Pixel Pixel::Of(const Color& color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Color Pixel::ToColor() const {
    // Without alpha the colour is lost, and dividing would be by zero.
    if (a == 0) return Color::Clear();
    const float alpha = a;
    // Both are bytes, so the scale cancels out: 64 at alpha 128 is 0.5.
    return {r / alpha, g / alpha, b / alpha, alpha / fullByte};
}

// One side is widened before multiplying, so that the product is not computed in int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromRgba(int width, int height, std::span<const std::uint8_t> bytes) {
    Bitmap bitmap(width, height);
    // Too few bytes leave the remaining pixels transparent; surplus bytes and an incomplete last
    // pixel are ignored.
    const std::size_t count = std::min(bitmap.pixels.size(), bytes.size() / bytesPerPixel);
    for (std::size_t index = 0; index < count; ++index) {
        bitmap.pixels[index] = Premultiplied(&bytes[index * bytesPerPixel]);
    }
    return bitmap;
}

std::optional<std::uint32_t> Bitmap::LongestSideOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return LongestSideOfPng(bytes);
    if (bytes.starts_with("\xff\xd8")) return LongestSideOfJpeg(bytes);
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
    const auto side = LongestSideOf(bytes);
    // The side is unsigned and the limit signed; cmp_greater compares their true values, so a huge
    // side cannot pass as a negative one.
    if (!side || std::cmp_greater(*side, maxSide)) return std::nullopt;
    const bool isPng = bytes.starts_with("\x89PNG");
    // A side was found, so the bytes begin as one of the two formats: what is no PNG is a JPEG.
    if (!(isPng ? IsWholePng(bytes) : IsWholeJpeg(bytes))) return std::nullopt;

    const std::unique_ptr<SDL_RWops, Releaser<SDL_RWclose>> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Bitmap bitmap = ToBitmap(SdlSurface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
    // A failed decoding yields a null surface, which ToBitmap turns into an empty bitmap.
    if (bitmap.pixels.empty()) return std::nullopt;
    return bitmap;
}

Bitmap Bitmap::Cut(int left, int top, int partWidth, int partHeight) const {
    Bitmap part(partWidth, partHeight);
    for (int row = 0; row < partHeight; ++row) {
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * width + left;
        std::copy(from, from + partWidth, part.pixels.begin() + static_cast<std::ptrdiff_t>(row) * partWidth);
    }
    return part;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(ToSurface(*this).get(), file.c_str()) != 0) {
        throw FatalError("{}: cannot be written: {}", file.string(), IMG_GetError());
    }
}

Bitmap ToBitmap(const SdlSurface& surface) {
    if (!surface) return {};
    // FromRgba expects rows without gaps. Padding at the end of each row would shift all rows
    // after the first.
    const bool isRgba = surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == 4 * surface->w;
    const SdlSurface converted(isRgba ? nullptr
                                      : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SdlSurface& rgba = isRgba ? surface : converted;
    if (!rgba) return {};
    const std::size_t byteCount = static_cast<std::size_t>(rgba->pitch) * rgba->h;
    return Bitmap::FromRgba(rgba->w, rgba->h, {static_cast<const std::uint8_t*>(rgba->pixels), byteCount});
}

SdlSurface ToSurface(const Bitmap& bitmap) {
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw FatalError("no memory for a picture: {}", SDL_GetError());
    std::ranges::transform(bitmap.pixels, static_cast<Pixel*>(surface->pixels), [](Pixel pixel) {
        // Opaque pixels are the same in both forms. Others are divided out: 128, 0, 0 at alpha 128
        // becomes 255, 0, 0 at 128.
        if (pixel.a == fullByte) return pixel;
        const Color plain = pixel.ToColor();
        return Pixel{ToByte(plain.r), ToByte(plain.g), ToByte(plain.b), pixel.a};
    });
    return surface;
}

}  // namespace gridlash
