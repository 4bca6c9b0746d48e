/*
 * Declares a button that is pressed by touch or by call, and that has no way back to the unpressed
 * state.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// A push button that stays down for good.
class ButtonBehaviour : public Component {
public:
    static void Describe(Type<ButtonBehaviour>& type);

    void PressButton();

private:
    void OnCreate() override;
    // What entered is not looked at, so any collider that sets off the trigger presses the button.
    void OnTriggerEnter(Collider&) override { PressButton(); }

    EventList<> linkedAction;
    bool changeSpriteAfterPressed = false;
    Sprite pressedSprite;
    Handle<SpriteRenderer> buttonSprite;
    Vec2 pushOffset{0};

    Handle<Collider> collider;
    bool pressed = false;
};

}  // namespace gridlash
