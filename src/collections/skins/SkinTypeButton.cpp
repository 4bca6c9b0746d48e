/*
 * A press goes to the menu with the tab's part type, and the menu answers by calling
 * SetActiveState on its tabs, so a tab does not change its own look when pressed. The last state
 * is kept so that a call which changes nothing costs nothing.
 */
#include "collections/skins/SkinTypeButton.h"

#include "collections/skins/SkinsMenu.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

constexpr float openTabScale = 1.2f;

}  // namespace

void SkinTypeButton::Describe(Type<SkinTypeButton>& type) {
    type.Required("skinsMenu", &SkinTypeButton::skinsMenu);
    type.Field("skinType", &SkinTypeButton::skinType);
    type.Required("TagImage", &SkinTypeButton::TagImage);
    type.Required("IconImage", &SkinTypeButton::IconImage);
    type.Field("basicTab", &SkinTypeButton::basicTab);
    type.Field("pressedTab", &SkinTypeButton::pressedTab);
    type.Field("basicColor", &SkinTypeButton::basicColor);
    type.Field("activeColor", &SkinTypeButton::activeColor);
    type.State("previousState", &SkinTypeButton::previousState);
    type.Operation("ButtonPressed", &SkinTypeButton::ButtonPressed);
    type.Operation("SetActiveState", &SkinTypeButton::SetActiveState);
}

void SkinTypeButton::ButtonPressed() {
    skinsMenu->ActivateButtonSetsForType(skinType);
    AudioController::instance()->Play("snd_button");
}

void SkinTypeButton::SetActiveState(bool pressed) {
    // previousState starts as false, so a first call with false does nothing: the tab must be laid
    // out in its closed look.
    if (pressed == previousState) return;
    previousState = pressed;
    // Keeps the open tab from filling the list again on a second press.
    Require<Button>().interactable = !pressed;
    TagImage->sprite = pressed ? pressedTab : basicTab;
    IconImage->color = pressed ? activeColor : basicColor;
    Owner().SetLocalScale(Vec2(pressed ? openTabScale : 1));
    // The screen may still be sliding in.
    Canvas::PrepareToShow(Owner());
}

}  // namespace gridlash
