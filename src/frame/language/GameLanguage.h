#pragma once

#include <array>

#include "platform/Device.h"

namespace gridlash {

/// Picks the game's language from the device's.
class GameLanguage {
public:
    static constexpr std::array availableLanguages{SystemLanguage::English, SystemLanguage::Polish};

    static bool IsAvailable(SystemLanguage language);

    /// The device's language if the game has it, otherwise English.
    static SystemLanguage GetSystemLanguageForDevice();

private:
    /// A developer's switch for ignoring the device.
    static constexpr bool _isTestLanguage = false;
    static constexpr SystemLanguage _systemLanguageToTests = SystemLanguage::English;

    static inline SystemLanguage currentDeviceLanguageSystem = SystemLanguage::English;
};

}  // namespace gridlash
