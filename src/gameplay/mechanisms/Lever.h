#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// A switch that flips between on and off whenever something passes through it.
class Lever : public Component {
public:
    static void Describe(Type<Lever>& type);

    /// Ignored while the handle swings.
    void ToggleLever();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Swing(float from, float to);

    Handle<Object> handleTransform;
    /// The handle's angle when off, and when on.
    Vec2 handleRotationMinMax{40, -40};
    float toggleTime = 0.25f;
    EventList<> OnPressed;
    EventList<> OnUnpressed;

    Handle<SpriteRenderer> renderer;
    bool isPressed = false;
    bool canBePressed = true;
    bool achievementProgressUpdated = false;
    float toggleSpeed = 0;
    int weaponLayer = -1;
};

}  // namespace gridlash
