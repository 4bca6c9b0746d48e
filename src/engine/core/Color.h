/*
 * Holds a color as four floats and does arithmetic channel by channel, alpha included, without
 * clamping the results.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gridlash {

/// Channels from 0 to 1; alpha is not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    // Alpha is left at its default of 1, so this black is opaque.
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    std::string ToString() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Channels may go below 0: black minus white has red at -1 and alpha at 0.
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    // Fades alpha along with the color; WithAlpha changes alpha alone.
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace gridlash
