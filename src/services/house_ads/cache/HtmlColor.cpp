/*
 * Converts between HTML colour text and engine colours. Parsing lowers the case, swaps a known
 * name for its hex spelling or doubles short hex digits, and leaves the decoding to Color::Parse;
 * writing goes the other way without the alpha.
 */
#include "services/house_ads/cache/HtmlColor.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace gridlash {
inline namespace OrvendelAdsManager {

Color ParseHtmlColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> named{
        {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
        {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
        {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"}};

    std::string spelled(text);
    std::ranges::transform(text, spelled.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Only the lowered copy is looked up, so "Red" and "RED" both find "red".
    if (const auto name = named.find(spelled); name != named.end()) {
        spelled = name->second;
    } else if (text.starts_with('#') && (text.size() == 4 || text.size() == 5)) {
        // The sizes 4 and 5 count the "#". Each digit is written twice: "#f80" becomes "#ff8800",
        // and "#f808" becomes "#ff880088".
        spelled = "#";
        for (const char digit : text.substr(1)) spelled.append(2, digit);
    }
    return Color::Parse(spelled).value_or(Color::Clear());
}

std::string ToHtmlColor(const Color& color) {
    // Keeps the first seven characters, which cuts off any alpha digits after them.
    std::string text = color.ToString().substr(0, std::string_view("#RRGGBB").size());
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace OrvendelAdsManager
}  // namespace gridlash
