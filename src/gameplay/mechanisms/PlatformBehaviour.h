#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// A platform that slides to and fro on a rail, or along it once when told to. It may spin as well.
class PlatformBehaviour : public Component {
public:
    static void Describe(Type<PlatformBehaviour>& type);

    void PerformSingleAction();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void LayRail();
    void Drive();
    void Spin();

    bool AllowMovement = true;
    bool AllowRotation = false;
    bool SingleAction = false;
    /// Half the travel.
    float Distance = 2;
    int Angle = 0;
    float movementSpeed = 0.6f;
    float rotationSpeed = 0.5f;
    bool rotationDirection = false;
    int rotationAngle = 0;

    Handle<Rigidbody> rig;
    Handle<Object> platform;
    Handle<Object> rail;
    Vec2 direction{0};
    Vec2 startingPos{0};
    /// The middle of the travel.
    Vec2 finishPos{0};
    Vec2 actualPos{0};
    float distanceBuffor = 0;
    bool MovementAction = false;

    // These record what happens and steer nothing.
    bool RotationAction = false;
    bool GoingBack = false;
    float startingRot = 0;
    float directionRot = 0;
    float finishRot = 0;
};

}  // namespace gridlash
