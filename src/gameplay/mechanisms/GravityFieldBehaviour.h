#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "gameplay/mechanisms/GravityFieldAnimation.h"

namespace gridlash {

/// A barrier that charges, stands for a while, drops and charges again. It blocks only when fully charged.
class GravityFieldBehaviour : public Component {
public:
    static void Describe(Type<GravityFieldBehaviour>& type);

    void EnableGravityField();
    void DisableGravityField();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void Charge(float seconds);
    void Drop();
    /// Grows the picture to 1 or shrinks it to 0.
    Routine Resize(float targetSize);

    Handle<BoxCollider> _collider;
    Handle<GravityFieldAnimation> gravityFieldAnimation;
    bool enableOnStart = true;
    bool visibleOnStart = true;
    float _enableTime = 3;
    float _fillTime = 1;
    float _delayTime = 0;
    /// The full height.
    float size = 1;

    bool gravityFieldEnabled = false;
    float fillAmount = 1;
    float visibleTime = 0;
    float delayCounter = 0;
    bool isDelay = false;
    /// The share of `size` that is shown.
    float currentSize = 1;
};

}  // namespace gridlash
