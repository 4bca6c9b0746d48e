#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// A button that springs back when the needle of its dial has run round.
class TimedButton : public Component {
public:
    static void Describe(Type<TimedButton>& type);

    /// Ignored until the needle is back at its start.
    void PressButton();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider&) override { PressButton(); }

    Routine RunDown();
    Routine TurnNeedle(float from, float to, float seconds);

    float timeToUnpress = 3;
    float unpressAnimationTime = 0.3f;
    Handle<Object> pushTransform;
    Vec2 pressedOffset{0};
    Handle<Object> arrowTransform;
    /// The needle turns the short way from the first angle to the second.
    Vec2 arrowRotationMinMax{80, -80};
    EventList<> OnPressed;
    EventList<> OnUnpressed;

    Handle<SpriteRenderer> renderer;
    bool isPressed = false;
    float arrowStartRotation = 0;
    float arrowEndRotation = 0;
};

}  // namespace gridlash
