#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridlash {

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

/// With `meaning` in the place of each `marker`, which must not be empty.
std::string Replaced(std::string text, std::string_view marker, std::string_view meaning);

/// A text with its placeholders filled in, and whether each of them could be.
struct FilledText {
    std::string text;
    bool wellFormed = true;
};

/// Puts `values` into a text that content or a server wrote: `{0}`, `{1}`... (or `{}` in turn) become
/// values, and `{{` and `}}` single braces. A placeholder that asks for a format gets the plain value, and
/// any other brace stays as written. Nothing in the text can make this slow or large.
FilledText FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// What comes before and after the first `separator`; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text, char separator);

}  // namespace gridlash
