/*
 * Turns a click into OnButtonPressed for its subscribers, and shows an offer with the number of
 * gems filled in.
 */
#include "screens/currency/UI_WatchAdButton.h"

#include "frame/core/Globals.h"
#include "frame/language/LanguageController.h"

namespace gridlash {
namespace {

constexpr float dimmedAlpha = 0.6f;

}  // namespace

void UI_WatchAdButton::Describe(Type<UI_WatchAdButton>& type) {
    type.Required("_watchAdButton", &UI_WatchAdButton::_watchAdButton);
    type.Required("canvasGroup", &UI_WatchAdButton::canvasGroup);
    type.Required("gainText", &UI_WatchAdButton::gainText);
    type.Field("onGainTextSection", &UI_WatchAdButton::onGainTextSection);
    type.Operation("UpdateVisible", &UI_WatchAdButton::UpdateVisible);
    type.Operation("WatchV4VCButtonPressed", &UI_WatchAdButton::WatchV4VCButtonPressed);
}

void UI_WatchAdButton::OnStart() {
    _watchAdButton->Clicked.Add({this, &UI_WatchAdButton::WatchV4VCButtonPressed});
    const LanguageController& language = *LanguageController::instance();
    // The language and gemsForRewardAd are read just this once, so this class does not follow a
    // later change to either.
    gainText->SetText(language.FillIn(onGainTextSection, language.GetStringWithSpaces(onGainTextSection),
                                      {std::to_string(Globals::instance()->gemsForRewardAd)}));
}

// False leaves the button on screen: it stops responding and its group fades to 0.6.
void UI_WatchAdButton::UpdateVisible(bool visible) {
    _watchAdButton->SetInteractable(visible);
    canvasGroup->alpha = visible ? 1 : dimmedAlpha;
}

}  // namespace gridlash
