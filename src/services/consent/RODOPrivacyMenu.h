#pragma once

#include "services/consent/ConsentPanel.h"

namespace gridlash {

/// Leads to the privacy policy, and lets the player withdraw consent.
class RODOPrivacyMenu : public ConsentPanel {
public:
    static void Describe(Type<RODOPrivacyMenu>& type);

    void OnClickPrivacy();
    void OnClickCancelConsent();
    /// Also the close button.
    void OnBackAction() override;
};

}  // namespace gridlash
