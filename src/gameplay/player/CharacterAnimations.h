#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Turns an arm back to its rest rotation a while after aiming.
class CharacterAnimations : public Component {
public:
    static void Describe(Type<CharacterAnimations>& type);

    void OnAiming();
    void OnStopAiming();

private:
    void OnCreate() override;
    Routine ReturnArm();

    Handle<Object> armTransform;
    float armReturnAnimationTime = 0;
    float animationDelay = 0;

    RoutineHandle armReturnCoroutine;
    float targetRotation = 0;
    float wait = 0;
};

}  // namespace gridlash
