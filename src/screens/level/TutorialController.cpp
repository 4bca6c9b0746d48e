#include "screens/level/TutorialController.h"

#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

constexpr float darkness = 0.8f;
constexpr float offScreen = 2000;

}  // namespace

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Field("backgroundImage", &TutorialController::backgroundImage);
    type.Field("tutorialPanel", &TutorialController::tutorialPanel);
    type.Operation("OnOkButtonPressed", &TutorialController::OnOkButtonPressed);
}

void TutorialController::OnCreate() {
    FadeBackgroundTween(0);
    StartTween({.to = darkness, .time = 0.3f}, &TutorialController::FadeBackgroundTween);
    PanelTween(-offScreen);
    StartTween({.from = -offScreen, .to = 0, .time = 0.4f, .ease = Ease::OutBack},
               &TutorialController::PanelTween);
}

void TutorialController::OnOkButtonPressed() {
    AudioController::instance()->Play("snd_button");
    StartTween({.from = darkness, .to = 0, .time = 0.3f}, &TutorialController::FadeBackgroundTween);
    StartTween({.to = offScreen, .time = 0.3f, .ease = Ease::InQuint}, &TutorialController::PanelTween,
               {this, &TutorialController::DestroyPanel});
}

void TutorialController::PanelTween(float height) {
    tutorialPanel->SetLocalPosition({tutorialPanel->LocalPosition().x, height});
}

void HostagesTutorialController::OnStart() {
    StartTween({.time = 0.3f, .delay = 0.5f, .ease = Ease::OutBack},
               &HostagesTutorialController::UpdatePanel);
}

}  // namespace gridlash
