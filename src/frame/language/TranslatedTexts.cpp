/*
 * Puts translated texts into the Label on the component's own object. Two of the components ask
 * the shared LanguageController when they are created and again on each SetPanelText. The third
 * bypasses it, reading a table of its own once in OnStart.
 */
#include "frame/language/TranslatedTexts.h"

#include "engine/ui/Label.h"
#include "frame/language/LanguageController.h"
#include "frame/levels/TextAsset.h"
#include "services/house_ads/service/LanguageHelper.h"

namespace gridlash {

void GetTranslatedText::Describe(Type<GetTranslatedText>& type) {
    type.Field("sectionName", &GetTranslatedText::sectionName);
    type.Field("withNewLines", &GetTranslatedText::withNewLines);
    type.Operation("SetPanelText", &GetTranslatedText::SetPanelText);
}

void GetTranslatedText::SetPanelText() {
    // Without a controller the label keeps the text it had.
    if (const LanguageController* language = LanguageController::instance()) {
        SetText(withNewLines ? language->GetStringWithNewLines(sectionName)
                             : language->GetStringWithSpaces(sectionName));
    }
}

// Being virtual, this lets a derived class place the text differently while the look-up stays the
// same.
void GetTranslatedText::SetText(const std::string& text) {
    Require<Label>().text = text;
}

void GetRawTranslatedText::Describe(Type<GetRawTranslatedText>& type) {
    type.Field("sectionName", &GetRawTranslatedText::sectionName);
    type.Operation("SetPanelText", &GetRawTranslatedText::SetPanelText);
}

void GetRawTranslatedText::SetPanelText() {
    if (const LanguageController* language = LanguageController::instance()) {
        Require<Label>().text = language->GetString(sectionName);
    }
}

void GetHomeAdsTranslatedText::Describe(Type<GetHomeAdsTranslatedText>& type) {
    type.Field("iniPath", &GetHomeAdsTranslatedText::iniPath);
    type.Field("sectionName", &GetHomeAdsTranslatedText::sectionName);
}

void GetHomeAdsTranslatedText::OnStart() {
    const std::string code =
        LanguageHelper::Get2LetterISOCodeFromSystemLanguage(GameLanguage::GetSystemLanguageForDevice());
    const IniFile table(ReadTextAsset("DataFiles/home_ads_strings"));
    // The section names the text and the key is the language code, so one file serves several
    // languages. LanguageController does the reverse: one file per language, with a fixed key.
    Require<Label>().text = table.ReadString(sectionName, code);
}

}  // namespace gridlash
