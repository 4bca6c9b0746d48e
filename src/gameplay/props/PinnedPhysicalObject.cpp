/*
 * Three small hinge helpers that work independently: one passes a speed to the motor, one clamps a
 * rotation at each physics step, and one places a pin picture at creation.
 */
#include "gameplay/props/PinnedPhysicalObject.h"

namespace gridlash {

void PinnedPhysicalObject::Describe(Type<PinnedPhysicalObject>& type) {
    type.Needs<HingeJoint>();
    type.Operation("SetMotorSpeed", &PinnedPhysicalObject::SetMotorSpeed);
}

void PinnedPhysicalObject::OnCreate() {
    joint = Get<HingeJoint>();
}

void PinnedPhysicalObject::SetMotorSpeed(float speed) {
    if (joint) joint->SetMotorSpeed(speed);
}

void HingeJointMotorForceLimits::Describe(Type<HingeJointMotorForceLimits>& type) {
    type.Field("lowerLimit", &HingeJointMotorForceLimits::lowerLimit);
    type.Field("upperLimit", &HingeJointMotorForceLimits::upperLimit);
}

void HingeJointMotorForceLimits::OnPhysicsStep() {
    if (Angle() < lowerLimit) Owner().SetRotation(lowerLimit);
    // Angle is read afresh, so this test sees the rotation that the line above may have set.
    if (Angle() > upperLimit) Owner().SetRotation(upperLimit);
}

float HingeJointMotorForceLimits::Angle() const {
    constexpr float fullTurn = 360;
    // glm::mod gives a result from 0 up to but not including 360 for any rotation: -30 becomes 330
    // and 370 becomes 10. Both limits are compared on that scale.
    return glm::mod(Owner().Rotation(), fullTurn);
}

void HingeJointSpriteUpdate::Describe(Type<HingeJointSpriteUpdate>& type) {
    type.Needs<HingeJoint>();
    type.Required("jointSprite", &HingeJointSpriteUpdate::jointSprite);
}

void HingeJointSpriteUpdate::OnCreate() {
    // The anchor is local to the hinge's object, hence the conversion. It is done once, so later
    // movement of the object is not followed here.
    jointSprite->SetPosition(Owner().ToWorld(Require<HingeJoint>().Anchor()));
}

}  // namespace gridlash
