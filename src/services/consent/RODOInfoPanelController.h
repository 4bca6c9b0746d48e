#pragma once

#include "services/consent/ConsentPanel.h"

namespace gridlash {

/// Asks for consent. Declining ends the game.
class RODOInfoPanelController : public ConsentPanel {
public:
    static void Describe(Type<RODOInfoPanelController>& type);

    void OnAgreeButtonPressed();
    void OnDisagreeButtonPressed();
    /// For a panel with two pages and a "Counter" text.
    void ChangeAgreementCounter();

private:
    void OnCreate() override;
    Routine AppearLater();
    void SetTextOf(std::string_view childName, const std::string& text);

    int currentAgreement = 1;
};

}  // namespace gridlash
