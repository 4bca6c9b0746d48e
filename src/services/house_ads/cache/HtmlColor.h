#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// "#" with 3, 4, 6 or 8 hexadecimal digits, or a common colour name. Anything else is transparent black.
Color ParseHtmlColor(std::string_view text);

/// "#RRGGBB".
std::string ToHtmlColor(const Color& color);

}  // namespace OrvendelAdsManager
}  // namespace gridlash
