/*
 * Maps the system language to a two-letter code, and separately narrows it to the languages the
 * adverts are offered in.
 */
#include "services/house_ads/service/LanguageHelper.h"

#include <array>

namespace gridlash {

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage(SystemLanguage language) {
    // Indexed by the enum's value, so the order must follow SystemLanguage.
    static constexpr std::array codes{"af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl",
                                      "en", "et", "fo", "fi", "fr", "de", "el", "iw", "hu", "is",
                                      "in", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                      "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    static_assert(codes.size() == static_cast<std::size_t>(SystemLanguage::Unknown));
    const auto index = static_cast<std::size_t>(language);
    // Unknown equals the table's size, which the assertion guarantees, and so falls back to "en".
    return index < codes.size() ? codes[index] : "en";
}

SystemLanguage LanguageHelper::GetAvailableSystemLanguage(SystemLanguage language) {
    // Polish stays; any other language, Unknown included, becomes English.
    return language == SystemLanguage::Polish ? language : SystemLanguage::English;
}

}  // namespace gridlash
