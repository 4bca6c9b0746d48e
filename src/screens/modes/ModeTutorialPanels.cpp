#include "screens/modes/ModeTutorialPanels.h"

namespace gridlash {
namespace {

constexpr float darkness = 0.8f;
constexpr float offScreenY = 2000;

}  // namespace

void ModeTutorialPanel::Describe(Type<ModeTutorialPanel>& type) {
    type.Field("backgroundImage", &ModeTutorialPanel::backgroundImage);
    type.Field("tutorialPanel", &ModeTutorialPanel::tutorialPanel);
    type.Field("OnCloseButtonPressedAction", &ModeTutorialPanel::OnCloseButtonPressedAction);
    type.Operation("OnCloseButtonPressed", &ModeTutorialPanel::OnCloseButtonPressed);
    type.Operation("FadeOutBackground", &ModeTutorialPanel::FadeOutBackground);
    type.Operation("DisappearPanel", &ModeTutorialPanel::DisappearPanel);
    type.Operation("DestroyPanel", &ModeTutorialPanel::DestroyPanel);
}

void ModeTutorialPanel::OnCreate() {
    FadeBackgroundTween(0);
    StartTween({.to = darkness, .time = 0.3f}, &ModeTutorialPanel::FadeBackgroundTween);
    PanelTween(-offScreenY);
    StartTween({.from = -offScreenY, .to = 0, .time = 0.4f, .ease = Ease::OutBack},
               &ModeTutorialPanel::PanelTween);
}

void ModeTutorialPanel::FadeOutBackground() {
    StartTween({.from = darkness, .to = 0, .time = 0.3f}, &ModeTutorialPanel::FadeBackgroundTween);
}

void ModeTutorialPanel::DisappearPanel() {
    StartTween({.to = offScreenY, .time = 0.3f, .ease = Ease::InQuint}, &ModeTutorialPanel::PanelTween,
               {this, &ModeTutorialPanel::DestroyPanel});
}

void ModeTutorialPanel::PanelTween(float y) {
    tutorialPanel->SetLocalPosition({tutorialPanel->LocalPosition().x, y});
}

void HostagesModeUnlockedPanelController::Describe(Type<HostagesModeUnlockedPanelController>& type) {
    type.Extends<ModeTutorialPanel>();
    type.Field("OnSaveHostagesButtonPressedAction",
               &HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressedAction);
    type.Operation("OnSaveHostagesButtonPressed",
                   &HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressed);
}

void KillingSpreeModeUnlockedPanelController::Describe(Type<KillingSpreeModeUnlockedPanelController>& type) {
    type.Extends<ModeTutorialPanel>();
    type.Field("OnSaveKillingSpreeButtonPressedAction",
               &KillingSpreeModeUnlockedPanelController::OnSaveKillingSpreeButtonPressedAction);
    type.Operation("OnSaveKillingSpreeButtonPressed",
                   &KillingSpreeModeUnlockedPanelController::OnSaveKillingSpreeButtonPressed);
}

}  // namespace gridlash
