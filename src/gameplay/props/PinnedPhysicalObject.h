#pragma once

#include "engine/physics/HingeJoint.h"

namespace gridlash {

/// Lets an event list drive the hinge on its object.
class PinnedPhysicalObject : public Component {
public:
    static void Describe(Type<PinnedPhysicalObject>& type);

    /// Degrees a second, counter-clockwise.
    void SetMotorSpeed(float speed);

private:
    void OnCreate() override;

    Handle<HingeJoint> joint;
};

/// Keeps its object's angle, counted from 0 to 360 degrees, between two limits.
class HingeJointMotorForceLimits : public Component {
public:
    static void Describe(Type<HingeJointMotorForceLimits>& type);

private:
    void OnPhysicsStep() override;
    float Angle() const;

    float lowerLimit = 0;
    float upperLimit = 0;
};

/// Puts the picture of a pin where the hinge of its object is.
class HingeJointSpriteUpdate : public Component {
public:
    static void Describe(Type<HingeJointSpriteUpdate>& type);

private:
    void OnCreate() override;

    Handle<Object> jointSprite;
};

}  // namespace gridlash
