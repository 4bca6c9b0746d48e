/*
 * Switches one limb between simulated and resting. OnCreate notes the world pose the limb begins
 * in; EnableBone gives it a dynamic body and, unless hasNoJoint is set, a hinge; DisableBone puts
 * the noted pose back and undoes the body and hinge. The rigidbody handle is filled by EnableBone,
 * so the force and velocity calls do nothing before that.
 */
#include "gameplay/ragdolls/RagdollBone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"

namespace gridlash {

namespace {

constexpr float boneMass = 25;

}  // namespace

void RagdollBone::Describe(Type<RagdollBone>& type) {
    type.Field("boneAngleLimitMin", &RagdollBone::boneAngleLimitMin);
    type.Field("boneAngleLimitMax", &RagdollBone::boneAngleLimitMax);
    type.Field("ParentRig", &RagdollBone::ParentRig);
    type.Field("hasNoJoint", &RagdollBone::hasNoJoint);
    type.State("startingPos", &RagdollBone::startingPos);
    type.State("startingRot", &RagdollBone::startingRot);
    type.Operation("EnableBone", &RagdollBone::EnableBone);
    type.Operation("DisableBone", &RagdollBone::DisableBone);
    type.Operation("ResetVelocity", &RagdollBone::ResetVelocity);
}

void RagdollBone::OnCreate() {
    startingPos = Owner().Position();
    startingRot = Owner().Rotation();
}

void RagdollBone::EnableBone() {
    rigidbody = Get<Rigidbody>();
    // An existing body is reused, since a hasNoJoint limb keeps its own through DisableBone.
    if (!rigidbody) rigidbody = &Owner().Add<Rigidbody>();
    rigidbody->SetBodyType(BodyType::Dynamic);
    rigidbody->SetMass(boneMass);
    if (!hasNoJoint) AddHinge();
}

// Shifts both limits by the present local rotation: with -35 and 35 at a rotation of 20 the hinge
// gets -55 and 15, so the limb still stops at -35 and 35.
void RagdollBone::AddHinge() {
    // A hinge measures from the pose it is made in.
    const float lower = boneAngleLimitMin - Owner().LocalRotation();
    const float upper = boneAngleLimitMax - Owner().LocalRotation();
    const Object* above = ParentRig ? ParentRig.Get() : Owner().Parent();

    auto& hinge = Owner().Add<HingeJoint>();
    hinge.SetLimits(lower, upper);
    hinge.Connect(above ? above->Get<Rigidbody>() : nullptr);
}

void RagdollBone::DisableBone() {
    Owner().SetPosition(startingPos);
    Owner().SetRotation(startingRot);
    // Matters most for a hasNoJoint limb, which keeps its body and only turns kinematic.
    ResetVelocity();
    if (hasNoJoint) {
        if (rigidbody) rigidbody->SetBodyType(BodyType::Kinematic);
        return;
    }
    if (auto* collider = Get<Collider>()) collider->SetEnabled(false);
    if (auto* hinge = Get<HingeJoint>()) hinge->Remove();
    if (rigidbody) rigidbody->Remove();
}

void RagdollBone::AddForce(Vec2 force, ForceMode mode) {
    if (rigidbody) rigidbody->AddForce(force, mode);
}

void RagdollBone::AddForceOnPosition(Vec2 force, Vec2 position, ForceMode mode) {
    if (rigidbody) rigidbody->AddForceAtPosition(force, position, mode);
}

void RagdollBone::ResetVelocity() {
    if (!rigidbody) return;
    rigidbody->SetVelocity(Vec2(0));
    rigidbody->SetAngularVelocity(0);
}

}  // namespace gridlash
