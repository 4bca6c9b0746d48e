/*
 * Opens the text table of one language and answers look-ups from it. Creation runs through
 * Initialize to ForceLanguage, which changes the language, its name, the table and the set of
 * reported keys together, so that they describe the same table. The other getters build on
 * GetString and replace markers in what it returns.
 */
#include "frame/language/LanguageController.h"

#include "engine/core/Text.h"
#include "frame/levels/TextAsset.h"

namespace gridlash {

namespace {

/// A text that cannot be had must not stop the game.
template <class LookUp>
std::string OrEmpty(LookUp lookUp, const char* failure) {
    // The look-up comes in as a callable so that it runs inside this try block. The log gets the
    // caller's message, not the exception's own.
    try {
        return lookUp();
    } catch (const std::exception&) {
        Log::Info("{}", failure);
        return "";
    }
}

}  // namespace

void LanguageController::Describe(Type<LanguageController>& type) {
    type.State("gameLanguage", &LanguageController::gameLanguage);
    type.State("gameLanguageString", &LanguageController::gameLanguageString);
    type.Operation("Initialize", &LanguageController::Initialize);
    type.Operation("ForceLanguage", &LanguageController::ForceLanguage);
    type.Operation("CloseCurrentLanguageFile", &LanguageController::CloseCurrentLanguageFile);
}

void LanguageController::OnCreate() {
    Initialize();
}

void LanguageController::Initialize() {
    ForceLanguage(GameLanguage::GetSystemLanguageForDevice());
}

void LanguageController::ForceLanguage(SystemLanguage language) {
    // An unsupported language is refused before anything changes, so the previous language and its
    // table stay in use.
    if (!GameLanguage::IsAvailable(language)) {
        Log::Info("GRA NIE WSPIERA TEGO JEZYKA");
        return;
    }
    gameLanguage = language;
    // TablePath builds on this name, so it must be set before the table is opened. A name of
    // "Polish" leads to "Languages/Strings_Polish".
    gameLanguageString = NameOf(language);
    Log::Info("Język w którym wyświetlamy teksty: {}", gameLanguageString);
    languageFile.OpenText(ReadTextAsset(TablePath()));
    // The keys were noted for the old table; clearing them lets the same key be reported again for
    // the new one.
    reportedTexts.clear();
}

std::string LanguageController::TablePath() const {
    return fmt::format("{}{}{}", LANGUAGE_DIRECTIORY, LANGUAGE_FILE_PREFIX, gameLanguageString);
}

void LanguageController::CloseCurrentLanguageFile() {
    languageFile.Close();
}

std::string LanguageController::GetString(const std::string& sectionName) const {
    const auto lookUp = [&] {
        std::string text = languageFile.ReadString(sectionName, LANGUAGE_KEY);
        // An empty result is only logged here and still goes back to the caller.
        if (text.empty()) Log::Info("MISSING LANG: sectionName={} -> ", sectionName);
        return text;
    };
    return OrEmpty(lookUp, "Error occurred while geting localized string");
}

std::string LanguageController::GetStringWithNewLines(const std::string& sectionName) const {
    // GetString already turns its own exceptions into an empty text, so this guard is left with
    // the replacement.
    return OrEmpty([&] { return Replaced(GetString(sectionName), "#", "\n"); },
                   "Error occurred while geting localized string with new line characters");
}

std::string LanguageController::GetStringWithSpaces(const std::string& sectionName) const {
    return OrEmpty([&] { return Replaced(GetString(sectionName), "^", " "); },
                   "Error occurred while geting localized string with space characters");
}

std::string LanguageController::GetStringWithNewLinesAndSpaces(const std::string& sectionName) const {
    // The inner call handles '#' and this one '^': "A#B^C" becomes "A", a line break and "B C".
    return OrEmpty([&] { return Replaced(GetStringWithNewLines(sectionName), "^", " "); },
                   "Error occurred while geting localized string with new line and space characters");
}

std::string LanguageController::FillIn(const std::string& sectionName, const std::string& text,
                                       const std::vector<std::string>& values) const {
    FilledText filled = FillPlaceholders(text, values);
    // The insert succeeds only for a key not yet in the set, and it is not reached for a
    // well-formed text. A text that is filled in again and again is therefore logged once per
    // table.
    if (!filled.wellFormed && reportedTexts.insert(sectionName).second) {
        Log::Error("{}: {}: the text \"{}\" has a placeholder that does not fit {} value(s)", TablePath(),
                   sectionName, text, values.size());
    }
    // A member of a local is not moved on return by itself; without std::move the string would be
    // copied.
    return std::move(filled.text);
}

std::string LanguageController::GetRichString(const std::string& sectionName) const {
    // '#' and '^' stay in the text here.
    return Replaced(GetString(sectionName), "<br>", "\n");
}

}  // namespace gridlash
