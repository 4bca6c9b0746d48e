/*
 * Settles on a supported language by taking the device's, or the fixed test language when that
 * switch is on, and replacing it with English if availableLanguages lacks it.
 */
#include "frame/language/GameLanguage.h"

#include <algorithm>

namespace gridlash {

bool GameLanguage::IsAvailable(SystemLanguage language) {
    return std::ranges::count(availableLanguages, language) > 0;
}

SystemLanguage GameLanguage::GetSystemLanguageForDevice() {
    currentDeviceLanguageSystem = _isTestLanguage ? _systemLanguageToTests : Device::Language();
    if (!IsAvailable(currentDeviceLanguageSystem)) currentDeviceLanguageSystem = SystemLanguage::English;
    return currentDeviceLanguageSystem;
}

}  // namespace gridlash
