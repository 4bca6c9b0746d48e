#pragma once

#include "engine/ui/Label.h"

namespace gridlash {

/// Shows the player's coins and gems, and follows every change. Either text may be left out.
class MoneyPanelController : public Component {
public:
    static void Describe(Type<MoneyPanelController>& type);

    void UpdateMoneyIndicator();
    /// Makes the panel as wide as the number of coins needs.
    void StretchPanel();

private:
    void OnCreate() override;
    void OnDestroy() override;

    float baseWidth = 330;
    float widthPerCharacter = 32;
    Handle<Label> moneyText;
    Handle<Label> gemsText;
};

}  // namespace gridlash
