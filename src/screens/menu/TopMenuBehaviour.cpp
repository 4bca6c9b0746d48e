/*
 * Keeps the coin label in step with PlayerCurrency and creates the options panel when its button
 * is pressed. TopMenuBehaviour writes the label once on creation and then again whenever
 * OnMoneyValueChanged fires, until it is destroyed. UI_OptionsButton shares no state with it and
 * works from a prefab of its own.
 */
#include "screens/menu/TopMenuBehaviour.h"

#include "frame/audio/AudioController.h"
#include "frame/profile/PlayerCurrency.h"

namespace gridlash {

void TopMenuBehaviour::Describe(Type<TopMenuBehaviour>& type) {
    type.Required("OptionsButton", &TopMenuBehaviour::OptionsButton);
    type.Required("optionsPrefab", &TopMenuBehaviour::optionsPrefab);
    type.Required("CoinsText", &TopMenuBehaviour::CoinsText);
    type.Operation("OptionsButtonPressed", &TopMenuBehaviour::OptionsButtonPressed);
}

void TopMenuBehaviour::OnCreate() {
    OptionsButton->Clicked.Add({this, &TopMenuBehaviour::OptionsButtonPressed});
    UpdateCoins();
    // The event is static and outlives this component, so OnDestroy removes the same object and
    // method pair. A pair left behind would call into a destroyed component.
    PlayerCurrency::OnMoneyValueChanged.Register({this, &TopMenuBehaviour::UpdateCoins});
}

void TopMenuBehaviour::OnDestroy() {
    PlayerCurrency::OnMoneyValueChanged.Unregister({this, &TopMenuBehaviour::UpdateCoins});
}

void TopMenuBehaviour::UpdateCoins() {
    CoinsText->SetText(std::to_string(PlayerCurrency::Money()));
}

void TopMenuBehaviour::OptionsButtonPressed() {
    AudioController::instance()->Play("snd_button");
    optionsPrefab.Create();
}

void UI_OptionsButton::Describe(Type<UI_OptionsButton>& type) {
    type.Field("optionsPanelPrefab", &UI_OptionsButton::optionsPanelPrefab);
    type.Operation("OpenOptionsPanel", &UI_OptionsButton::OpenOptionsPanel);
}

void UI_OptionsButton::OpenOptionsPanel() {
    // With no prefab set, the press does nothing.
    if (optionsPanelPrefab) optionsPanelPrefab.Create();
}

}  // namespace gridlash
