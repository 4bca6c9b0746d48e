#include "screens/level/TutorialController.h"

#include "frame/audio/AudioController.h"

namespace gridlash {

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Extends<FlyInPanel>();
    type.Operation("OnOkButtonPressed", &TutorialController::OnOkButtonPressed);
}

void TutorialController::OnOkButtonPressed() {
    AudioController::instance()->Play("snd_button");
    FadeOutBackground();
    DisappearPanel();
}

void HostagesTutorialController::OnStart() {
    StartTween({.time = 0.3f, .delay = 0.5f, .ease = Ease::OutBack},
               &HostagesTutorialController::UpdatePanel);
}

}  // namespace gridlash
