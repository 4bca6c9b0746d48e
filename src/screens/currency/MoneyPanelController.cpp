/*
 * Writes the coin and gem balances into two optional labels. One method refreshes both and is
 * registered for both change events, from OnCreate until OnDestroy. The width is not part of that
 * refresh: StretchPanel sets it when called, from the text shown at that moment.
 */
#include "screens/currency/MoneyPanelController.h"

#include "frame/profile/PlayerCurrency.h"

namespace gridlash {

void MoneyPanelController::Describe(Type<MoneyPanelController>& type) {
    type.Needs<RectTransform>();
    type.Field("baseWidth", &MoneyPanelController::baseWidth);
    type.Field("widthPerCharacter", &MoneyPanelController::widthPerCharacter);
    type.Field("moneyText", &MoneyPanelController::moneyText);
    type.Field("gemsText", &MoneyPanelController::gemsText);
    type.Operation("UpdateMoneyIndicator", &MoneyPanelController::UpdateMoneyIndicator);
    type.Operation("StretchPanel", &MoneyPanelController::StretchPanel);
}

void MoneyPanelController::OnCreate() {
    PlayerCurrency::OnMoneyValueChanged.Register({this, &MoneyPanelController::UpdateMoneyIndicator});
    PlayerCurrency::OnGemsValueChanged.Register({this, &MoneyPanelController::UpdateMoneyIndicator});
    // The events report changes, so the first values have to be fetched here.
    UpdateMoneyIndicator();
}

void MoneyPanelController::OnDestroy() {
    // The events are static and outlive the panel; a callback left behind would point at a
    // destroyed object.
    PlayerCurrency::OnMoneyValueChanged.Unregister({this, &MoneyPanelController::UpdateMoneyIndicator});
    PlayerCurrency::OnGemsValueChanged.Unregister({this, &MoneyPanelController::UpdateMoneyIndicator});
}

void MoneyPanelController::UpdateMoneyIndicator() {
    if (moneyText) moneyText->SetText(std::to_string(PlayerCurrency::Money()));
    if (gemsText) gemsText->SetText(std::to_string(PlayerCurrency::Gems()));
}

void MoneyPanelController::StretchPanel() {
    // Gems do not count. With the defaults, "1250" gives 330 + 32 * 4 = 458, and without a money
    // label the width is baseWidth.
    const auto characters = static_cast<float>(moneyText ? moneyText->text.size() : 0);
    Require<RectTransform>().SetWidth(baseWidth + widthPerCharacter * characters);
}

}  // namespace gridlash
