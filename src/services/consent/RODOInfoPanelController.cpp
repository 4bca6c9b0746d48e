/*
 * Runs the panel that asks for consent. It fills in the text on creation and appears after a short
 * wait; agreeing stores the answer and plays the closing animation, while disagreeing quits the
 * game.
 */
#include "services/consent/RODOInfoPanelController.h"

#include "engine/ui/Label.h"
#include "frame/audio/AudioController.h"
#include "frame/language/LanguageController.h"
#include "frame/utilities/ObjectExtensions.h"
#include "platform/Device.h"

namespace gridlash {
namespace {

constexpr double secondsBeforeAppearing = 1;

}  // namespace

void RODOInfoPanelController::Describe(Type<RODOInfoPanelController>& type) {
    type.Extends<ConsentPanel>();
    type.State("currentAgreement", &RODOInfoPanelController::currentAgreement);
    type.Operation("OnAgreeButtonPressed", &RODOInfoPanelController::OnAgreeButtonPressed);
    type.Operation("OnDisagreeButtonPressed", &RODOInfoPanelController::OnDisagreeButtonPressed);
    type.Operation("ChangeAgreementCounter", &RODOInfoPanelController::ChangeAgreementCounter);
}

void RODOInfoPanelController::OnCreate() {
    // Must come first: it sets anim, which AppearLater uses.
    ConsentPanel::OnCreate();
    StartRoutine(AppearLater());
    SetTextOf("MainTextField", LanguageController::instance()->GetRichString("RODO_InfoPanel_MainText"));
}

Routine RODOInfoPanelController::AppearLater() {
    co_await Seconds(secondsBeforeAppearing);
    anim->SetTrigger("Appear");
}

void RODOInfoPanelController::OnAgreeButtonPressed() {
    AudioController::instance()->Play("snd_button");
    StoreConsent(true);
    // Only starts the animation; the panel is destroyed later, in OnEndAnimation.
    anim->SetTrigger("Disappear");
}

// Stores nothing, so the saved answer stays as it was.
void RODOInfoPanelController::OnDisagreeButtonPressed() {
    AudioController::instance()->Play("snd_button");
    Device::Quit();
}

void RODOInfoPanelController::ChangeAgreementCounter() {
    SetTextOf("Counter", "2 / 2");
}

void RODOInfoPanelController::SetTextOf(std::string_view childName, const std::string& text) {
    // A missing child is skipped silently, but one that is found must have a Label.
    if (const Object* child = TransformDeepChildExtension::FindDeepChild(Owner(), childName)) {
        child->Require<Label>().SetText(text);
    }
}

}  // namespace gridlash
