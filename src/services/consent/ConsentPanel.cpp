/*
 * Gives the consent panels their common life: creation fetches the animator and registers for the
 * back key, and the end of the closing animation undoes the registration before destroying the
 * panel's object.
 */
#include "services/consent/ConsentPanel.h"

#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash {

void ConsentPanel::Describe(Type<ConsentPanel>& type) {
    type.Needs<Animator>();
    type.Operation("OnBackAction", &ConsentPanel::OnBackAction);
    type.Operation("OnEndAnimation", &ConsentPanel::OnEndAnimation);
}

void ConsentPanel::OnCreate() {
    anim = &Require<Animator>();
    BackManager::instance()->RegisterObject(this);
}

void ConsentPanel::OnEndAnimation() {
    BackManager::instance()->UnregisterObject(this);
    Owner().Destroy();
}

void ConsentPanel::StoreConsent(bool given) {
    UserPreferences& preferences = *UserPreferences::instance();
    // The flag is set before Globals is told, so RODO::IsConsentStored already gives the new
    // answer.
    preferences.playerData.RODOAccepted = given;
    preferences.Save();
    if (given) {
        Globals::instance()->OnRodoAccepted();
    } else {
        Globals::instance()->OnRodoConsentWithhold();
    }
}

}  // namespace gridlash
