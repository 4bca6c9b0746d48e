/*
 * Converts colors to and from hex text, with one byte for each channel.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace gridlash {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha appended, so "#ff8000" becomes 0xff8000ff and both lengths
    // share the shifts below.
    if (!hasAlpha) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // Clamping keeps each channel at two digits: 1.5 is written as ff, and 0.5 gives 127.5, which
    // rounds to 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace gridlash
