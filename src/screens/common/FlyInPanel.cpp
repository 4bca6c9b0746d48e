/*
 * Runs the entry and exit of a panel over a dark background. Creation starts both entry tweens,
 * while leaving is split into two calls, one for the background and one for the panel, and the
 * panel's tween ends by destroying the owner.
 */
#include "screens/common/FlyInPanel.h"

#include "engine/ui/Canvas.h"

namespace gridlash {
namespace {

constexpr float darkness = 0.8f;
constexpr float offScreenY = 2000;

}  // namespace

void FlyInPanel::Describe(Type<FlyInPanel>& type) {
    type.Required("backgroundImage", &FlyInPanel::backgroundImage);
    type.Required("tutorialPanel", &FlyInPanel::tutorialPanel);
    type.Operation("FadeOutBackground", &FlyInPanel::FadeOutBackground);
    type.Operation("DisappearPanel", &FlyInPanel::DisappearPanel);
    type.Operation("DestroyPanel", &FlyInPanel::DestroyPanel);
}

void FlyInPanel::OnCreate() {
    FadeBackgroundTween(0);
    StartTween({.to = darkness, .time = 0.3f}, &FlyInPanel::FadeBackgroundTween);
    // Puts the panel at its starting place at once; OutBack then carries it a little past 0 before
    // it settles.
    PanelTween(-offScreenY);
    StartTween({.from = -offScreenY, .to = 0, .time = 0.4f, .ease = Ease::OutBack}, &FlyInPanel::PanelTween);
}

void FlyInPanel::OnStart() {
    // Before its lesson first plays: what the lesson brings in later is still there as the template has it.
    Canvas::PrepareToShow(Owner());
}

void FlyInPanel::FadeOutBackground() {
    // Starts from the full 0.8, so it expects the entry's fade to be over.
    StartTween({.from = darkness, .to = 0, .time = 0.3f}, &FlyInPanel::FadeBackgroundTween);
}

void FlyInPanel::DisappearPanel() {
    // Leaves the background alone. FadeOutBackground also takes 0.3 seconds, so the two end
    // together when called together.
    StartTween({.to = offScreenY, .time = 0.3f, .ease = Ease::InQuint}, &FlyInPanel::PanelTween,
               {this, &FlyInPanel::DestroyPanel});
}

void FlyInPanel::PanelTween(float y) {
    tutorialPanel->SetLocalPosition({tutorialPanel->LocalPosition().x, y});
}

}  // namespace gridlash
