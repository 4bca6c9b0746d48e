#pragma once

#include "services/consent/ConsentPanel.h"

namespace gridlash {

/// Withdraws the consent, says so, and then asks for it again.
class RODOCancelConsentSucessfully : public ConsentPanel {
public:
    static void Describe(Type<RODOCancelConsentSucessfully>& type);

private:
    void OnStart() override { StartRoutine(WithdrawAndAskAgain()); }
    Routine WithdrawAndAskAgain();

    float waitSeconds = 1;
};

}  // namespace gridlash
