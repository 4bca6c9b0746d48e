#pragma once

#include <string>

#include "engine/storage/IniFile.h"
#include "frame/core/Singleton.h"
#include "frame/language/GameLanguage.h"

namespace gridlash {

/// The text table of the game's language. A text that is missing is logged and reads as empty.
class LanguageController : public Singleton<LanguageController> {
public:
    static constexpr auto LANGUAGE_DIRECTIORY = "Languages/";
    static constexpr auto LANGUAGE_FILE_PREFIX = "Strings_";
    static constexpr auto LANGUAGE_KEY = "text";

    static void Describe(Type<LanguageController>& type);

    std::string GetString(const std::string& sectionName) const;
    /// '#' becomes a line break.
    std::string GetStringWithNewLines(const std::string& sectionName) const;
    /// '^' becomes a space.
    std::string GetStringWithSpaces(const std::string& sectionName) const;
    std::string GetStringWithNewLinesAndSpaces(const std::string& sectionName) const;
    /// "<br>" becomes a line break.
    std::string GetRichString(const std::string& sectionName) const;

    /// Follows the device's language.
    void Initialize();
    /// Texts that are on the screen already stay as they are.
    void ForceLanguage(SystemLanguage language);
    void CloseCurrentLanguageFile();

    SystemLanguage GetSystemLanguage() const { return gameLanguage; }
    int GetSystemLanguageAsInt() const { return static_cast<int>(gameLanguage); }
    const std::string& GetSystemLanguageAsString() const { return gameLanguageString; }

private:
    void OnCreate() override;

    SystemLanguage gameLanguage = SystemLanguage::English;
    std::string gameLanguageString;
    IniFile languageFile;
};

}  // namespace gridlash
