#pragma once

#include "engine/physics/Rigidbody.h"

namespace gridlash {

/// One limb of a ragdoll: a body that hangs on a hinge from the limb above it.
class RagdollBone : public Component {
public:
    static void Describe(Type<RagdollBone>& type);

    void EnableBone();

    /// Puts the limb back where it started and takes it out of the simulation.
    void DisableBone();

    void AddForce(Vec2 force, ForceMode mode);
    void AddForceOnPosition(Vec2 force, Vec2 position, ForceMode mode);
    void ResetVelocity();

private:
    void OnCreate() override;

    void AddHinge();

    /// Degrees of local rotation, whichever pose the limb starts in and whichever way the figure faces.
    float boneAngleLimitMin = -35;
    float boneAngleLimitMax = 35;

    /// The limb to hang from, if that is not the parent.
    Handle<Object> ParentRig;
    bool hasNoJoint = false;

    Handle<Rigidbody> rigidbody;
    Vec2 startingPos{0};
    float startingRot = 0;
};

}  // namespace gridlash
