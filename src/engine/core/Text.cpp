#include "engine/core/Text.h"

namespace gridlash {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string Replaced(std::string text, std::string_view marker, std::string_view meaning) {
    for (auto at = text.find(marker); at != text.npos; at = text.find(marker, at + meaning.size())) {
        text.replace(at, marker.size(), meaning);
    }
    return text;
}

std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace gridlash
