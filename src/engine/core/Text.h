#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace gridlash {

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

/// With `meaning` in the place of each `marker`, which must not be empty.
std::string Replaced(std::string text, std::string_view marker, std::string_view meaning);

/// What comes before and after the first `separator`; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text, char separator);

}  // namespace gridlash
