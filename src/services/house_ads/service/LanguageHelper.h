#pragma once

#include <string>

#include "platform/Device.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

namespace LanguageHelper {

/// As the advert server spells them, which is not always today's standard. "en" for an unknown language.
std::string Get2LetterISOCodeFromSystemLanguage(SystemLanguage language);

/// Adverts come in Polish and English.
SystemLanguage GetAvailableSystemLanguage(SystemLanguage language);

}  // namespace LanguageHelper

}  // namespace OrvendelAdsManager
}  // namespace gridlash
