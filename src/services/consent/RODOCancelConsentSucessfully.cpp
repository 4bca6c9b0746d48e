/*
 * Stores the refusal at once, then keeps the panel up for waitSeconds.
 */
#include "services/consent/RODOCancelConsentSucessfully.h"

#include "engine/scene/Template.h"

namespace gridlash {

void RODOCancelConsentSucessfully::Describe(Type<RODOCancelConsentSucessfully>& type) {
    type.Extends<ConsentPanel>();
    type.Field("waitSeconds", &RODOCancelConsentSucessfully::waitSeconds);
}

Routine RODOCancelConsentSucessfully::WithdrawAndAskAgain() {
    StoreConsent(false);
    co_await Seconds(waitSeconds);
    // The new question is created before this panel starts to hide.
    Template("RODO_Info").Create();
    anim->SetTrigger("Hide");
}

}  // namespace gridlash
