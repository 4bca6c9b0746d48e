/*
 * Trims, splits and replaces text and fills numbered placeholders. Trimmed and SplitFirst return
 * views into the text they are given, so that text must outlive the result; Replaced and
 * FillPlaceholders build strings of their own.
 */
#include "engine/core/Text.h"

#include <charconv>

namespace gridlash {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string Replaced(std::string text, std::string_view marker, std::string_view meaning) {
    // The search goes on behind the inserted text, so a `meaning` that contains the marker is not
    // replaced again and the loop ends.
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

// Eats the text from the front, copying up to the next brace and then dealing with that brace.
// Inserted values are not scanned, so braces in them stay as they are.
FilledText FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    FilledText filled;
    std::size_t nextValue = 0;
    while (!text.empty()) {
        const std::size_t brace = text.find_first_of("{}");
        filled.text += text.substr(0, brace);
        if (brace == text.npos) break;
        text.remove_prefix(brace);
        if (text.size() > 1 && text[1] == text[0]) {
            filled.text += text[0];
            text.remove_prefix(2);
            continue;
        }
        // A lone closing brace begins no placeholder and is handled like an opening one that is
        // never closed.
        const std::size_t close = text[0] == '{' ? text.find('}') : text.npos;
        const std::string_view inside = close == text.npos ? "" : text.substr(1, close - 1);
        const std::string_view number = inside.substr(0, inside.find(':'));
        // An empty number leaves the index as set here, so `{}` takes the value after the last one
        // used: in `{1} {}` these are values 1 and 2.
        std::size_t index = nextValue;
        const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), index);
        const bool readable = fault == std::errc() && end == number.data() + number.size();
        if (close == text.npos || (!number.empty() && !readable) || index >= values.size()) {
            filled.wellFormed = false;
            // Just the brace is copied; what follows it is scanned afresh and may hold a valid
            // placeholder.
            filled.text += text[0];
            text.remove_prefix(1);
            continue;
        }
        // In `{0:5}` the number is shorter than the inside: the value still goes in, but the text
        // no longer counts as well formed.
        filled.wellFormed = filled.wellFormed && number.size() == inside.size();
        filled.text += values[index];
        nextValue = index + 1;
        text.remove_prefix(close + 1);
    }
    return filled;
}

}  // namespace gridlash
