#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// A pillar that extends and retracts by the clock or when told to.
class PillarBehaviour : public Component {
public:
    static void Describe(Type<PillarBehaviour>& type);

    void ActivatePillar();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Routine InitialWait();
    Routine Change();
    float HoldTime() const { return isActive ? activeTime : inActiveTime; }
    /// 0 is retracted, 1 extended.
    void SetExtension(float fraction);

    bool enableOnStart = false;
    bool buttonAction = false;
    bool oneTimeUse = false;
    float activeTime = 3;
    float inActiveTime = 3;
    float movingTime = 1;
    /// At 1 it doubles its height, at 2 it triples it.
    float size = 1;
    /// The top is a moving body, so that it lifts what stands on it.
    Handle<Rigidbody> head;
    Handle<BoxCollider> shaft;

    Handle<SpriteRenderer> PillarSR;
    Vec2 baseSize{1.62f, 2.4f};
    /// Extended.
    bool isActive = false;
    /// A change is running, or the hold after it.
    bool isMoving = false;
};

}  // namespace gridlash
