#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "gameplay/ragdolls/RagdollBone.h"

namespace gridlash {

/// Whether a point is so far outside the view that nothing there will be seen again.
bool IsFarOutOfView(Vec2 point, const Camera* camera);

/// A knocked-out figure: jointed limbs that tumble and settle, until a medic brings it back.
class Ragdoll2D : public Component {
public:
    static void Describe(Type<Ragdoll2D>& type);

    /// Where and how the figure will stand if it is revived.
    void SetStartTRS(Vec2 position, float rotation, Vec2 scale);

    /// Bends each limb like the one of the same name below `figure`. Call it before enabling.
    void CopyPose(const Object& figure);

    void EnableRagdoll();
    void DisableRagdoll();
    bool RagdollEnabled() const { return ragdollEnabled; }
    void SetSimulationActive(bool active);

    /// Every bone takes the whole force, not a share of it.
    void AddForce(Vec2 force, ForceMode mode);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode);

    void ApplyRootVelocity(Vec2 velocity);
    void ResetVelocity();
    void ExpandMass(float factor);
    void DisconnectBody();

    /// Floats back to where the figure first stood and turns into a new one there.
    void Revive();
    bool IsReviving() const { return reviving; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    Routine FloatBackToLife();

    /// A won level stays won: a revival under way is called off, and the figure drops where it is.
    void LevelWon();

    bool enableOnStart = false;
    Template alivePrefab;
    Template reviveEffect;
    Template reviveExplosion;

    /// Units a second.
    float reviveSpeed = 0.5f;

    /// Degrees over the whole flight.
    float reviveRotationSpeed = 1800;

    std::vector<Handle<RagdollBone>> ragdollBones;
    Handle<Rigidbody> rootBone;
    Handle<Camera> camera;
    bool ragdollEnabled = false;

    Vec2 alivePosition{0};
    float aliveRotation = 0;
    Vec2 aliveScale{1};
    Handle<Object> reviveEffectInstance;
    bool reviving = false;
    RoutineHandle revival;
    /// Those that the revival switched off.
    std::vector<Handle<Collider>> switchedOff;
};

}  // namespace gridlash
