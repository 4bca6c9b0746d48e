#include "screens/level/TutorialController.h"

#include "engine/ui/Canvas.h"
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
    // It grows from nothing, which shows nothing worth preparing: its template has it prepared at its size.
    Canvas::PrepareToShow(Owner());
    StartTween({.time = 0.3f, .delay = 0.5f, .ease = Ease::OutBack},
               &HostagesTutorialController::UpdatePanel);
}

}  // namespace gridlash
