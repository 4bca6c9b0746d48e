/*
 * Answers the panel's presses, each with the click sound first: one opens the policy address from
 * Globals, the other two fire the animator's Hide trigger, and only the cancel press creates an
 * object from a template before that.
 */
#include "services/consent/RODOPrivacyMenu.h"

#include "engine/scene/Template.h"
#include "frame/audio/AudioController.h"
#include "frame/core/Globals.h"
#include "platform/Device.h"

namespace gridlash {

void RODOPrivacyMenu::Describe(Type<RODOPrivacyMenu>& type) {
    type.Extends<ConsentPanel>();
    type.Operation("OnClickPrivacy", &RODOPrivacyMenu::OnClickPrivacy);
    type.Operation("OnClickCancelConsent", &RODOPrivacyMenu::OnClickCancelConsent);
}

// Hide is not triggered here, so the panel stays up behind the opened page.
void RODOPrivacyMenu::OnClickPrivacy() {
    AudioController::instance()->Play("snd_button");
    Device::OpenUrl(Globals::instance()->privacyPolicyLink);
}

void RODOPrivacyMenu::OnClickCancelConsent() {
    AudioController::instance()->Play("snd_button");
    Template("RODO_CancelConsent_Sucessfully").Create();
    anim->SetTrigger("Hide");
}

void RODOPrivacyMenu::OnBackAction() {
    AudioController::instance()->Play("snd_button");
    anim->SetTrigger("Hide");
}

}  // namespace gridlash
