#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace gridlash {

/// A colour with its alpha multiplied in, so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel Of(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// From rows of red, green, blue and plain alpha bytes.
    static Bitmap FromRgba(int width, int height, std::span<const std::uint8_t> bytes);

    /// Reads a PNG or a JPEG whole. Anything else, a file cut short, or a picture with a side over `maxSide`
    /// gives nothing; the size is checked before any memory is spent on it.
    static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide);

    /// From the header of a PNG or a JPEG alone, without decoding it; nothing for anything else.
    static std::optional<std::uint32_t> LongestSideOf(std::string_view bytes);

    /// The pixels of that rectangle, which lies inside.
    Bitmap Cut(int left, int top, int partWidth, int partHeight) const;

    /// Throws a FatalError when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace gridlash
