#pragma once

#include <set>
#include <string>
#include <vector>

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

    /// `text`, as looked up under `sectionName`, with `{0}`, `{1}`... filled in by `values`. A text whose
    /// placeholders do not fit is shown as well as it can be and logged once.
    std::string FillIn(const std::string& sectionName, const std::string& text,
                       const std::vector<std::string>& values) const;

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
    std::string TablePath() const;

    SystemLanguage gameLanguage = SystemLanguage::English;
    std::string gameLanguageString;
    IniFile languageFile;
    /// Keys whose placeholders did not fit, each logged once.
    mutable std::set<std::string, std::less<>> reportedTexts;
};

}  // namespace gridlash
