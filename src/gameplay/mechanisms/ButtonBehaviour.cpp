/*
 * Performs a single, irreversible press: it runs the linked action, shifts the button, plays a
 * sound and switches the collider off. A touch and a direct call to PressButton take the same
 * path.
 */
#include "gameplay/mechanisms/ButtonBehaviour.h"

#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"

namespace gridlash {

void ButtonBehaviour::Describe(Type<ButtonBehaviour>& type) {
    type.Field("linkedAction", &ButtonBehaviour::linkedAction);
    type.Field("changeSpriteAfterPressed", &ButtonBehaviour::changeSpriteAfterPressed);
    type.Field("pressedSprite", &ButtonBehaviour::pressedSprite);
    type.Required("buttonSprite", &ButtonBehaviour::buttonSprite);
    type.Field("pushOffset", &ButtonBehaviour::pushOffset);
    type.State("pressed", &ButtonBehaviour::pressed);
    type.Operation("PressButton", &ButtonBehaviour::PressButton);
}

void ButtonBehaviour::PressButton() {
    if (pressed) return;
    // Set before the linked action runs, so that an action which presses this same button returns
    // at once instead of running again.
    pressed = true;
    linkedAction.Invoke();
    // The offset is added to the current position, which is another reason why a press must happen
    // only once.
    Owner().SetLocalPosition(Owner().LocalPosition() + pushOffset);
    AudioController::instance()->Play("snd_activate_button_in_level");
    collider->SetEnabled(false);
    if (changeSpriteAfterPressed) buttonSprite->sprite = pressedSprite;
    GameActions::OnButtonPropPressed();
}

void ButtonBehaviour::OnCreate() {
    collider = &Require<Collider>();
}

}  // namespace gridlash
