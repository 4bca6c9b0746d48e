/*
 * Runs a jointed figure's physics and can float it back to its starting place, where a new living
 * figure replaces it. OnCreate gathers the bones, the root body and the camera that the other
 * methods work on. SetStartTRS supplies the pose that Revive later flies to and that the new
 * figure receives. The reviving flag links the rest: it blocks a second revival, keeps the
 * out-of-view check from stopping the flight, and tells LevelWon whether there is anything to call
 * off.
 */
#include "gameplay/ragdolls/Ragdoll2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "frame/core/GameActions.h"

namespace gridlash {

namespace {

constexpr float farOutViews = 1.5f;
constexpr Vec2 reviveLift{0, 0.5f};

}  // namespace

bool IsFarOutOfView(Vec2 point, const Camera* camera) {
    if (!camera) return false;
    // A half size of 10 by 5 gives limits of 15 and 7.5, measured from the world origin; passing
    // either one is enough.
    const Vec2 limit = camera->HalfSize() * farOutViews;
    return glm::abs(point.x) > limit.x || glm::abs(point.y) > limit.y;
}

void Ragdoll2D::Describe(Type<Ragdoll2D>& type) {
    type.Needs<Rigidbody>();
    type.Field("enableOnStart", &Ragdoll2D::enableOnStart);
    type.Required("alivePrefab", &Ragdoll2D::alivePrefab);
    type.Field("reviveEffect", &Ragdoll2D::reviveEffect);
    type.Field("reviveExplosion", &Ragdoll2D::reviveExplosion);
    type.Field("reviveSpeed", &Ragdoll2D::reviveSpeed);
    type.Field("reviveRotationSpeed", &Ragdoll2D::reviveRotationSpeed);
    type.State("ragdollEnabled", &Ragdoll2D::ragdollEnabled);
    type.State("alivePosition", &Ragdoll2D::alivePosition);
    type.State("aliveRotation", &Ragdoll2D::aliveRotation);
    type.State("aliveScale", &Ragdoll2D::aliveScale);
    type.State("reviving", &Ragdoll2D::reviving);
    type.Operation("EnableRagdoll", &Ragdoll2D::EnableRagdoll);
    type.Operation("DisableRagdoll", &Ragdoll2D::DisableRagdoll);
    type.Operation("SetSimulationActive", &Ragdoll2D::SetSimulationActive);
    type.Operation("ApplyRootVelocity", &Ragdoll2D::ApplyRootVelocity);
    type.Operation("ResetVelocity", &Ragdoll2D::ResetVelocity);
    type.Operation("ExpandMass", &Ragdoll2D::ExpandMass);
    type.Operation("DisconnectBody", &Ragdoll2D::DisconnectBody);
    type.Operation("Revive", &Ragdoll2D::Revive);
}

void Ragdoll2D::OnCreate() {
    for (RagdollBone* bone : Owner().GetAllInChildren<RagdollBone>()) ragdollBones.emplace_back(bone);
    rootBone = &Require<Rigidbody>();
    camera = Camera::Main();
    GameActions::OnLevelWon.Add({this, &Ragdoll2D::LevelWon});
}

void Ragdoll2D::OnDestroy() {
    GameActions::OnLevelWon.Remove({this, &Ragdoll2D::LevelWon});
}

void Ragdoll2D::OnStart() {
    if (enableOnStart) EnableRagdoll();
}

void Ragdoll2D::OnPhysicsStep() {
    // A revival must keep its bodies simulated however far out it starts, so the check is skipped
    // while one runs.
    if (!ragdollEnabled || reviving || !rootBone->IsSimulated()) return;
    if (IsFarOutOfView(Owner().Position(), camera)) SetSimulationActive(false);
}

void Ragdoll2D::SetStartTRS(Vec2 position, float rotation, Vec2 scale) {
    alivePosition = position;
    aliveRotation = rotation;
    aliveScale = scale;
}

void Ragdoll2D::CopyPose(const Object& figure) {
    for (const auto& bone : ragdollBones) {
        // Limbs are matched by name; a bone without a counterpart keeps its rotation.
        const Object* limb = figure.FindDescendant(bone->Owner().Name());
        if (limb) bone->Owner().SetLocalRotation(limb->LocalRotation());
    }
}

void Ragdoll2D::EnableRagdoll() {
    if (ragdollEnabled) return;
    for (const auto& bone : ragdollBones) bone->EnableBone();
    ragdollEnabled = true;
}

void Ragdoll2D::DisableRagdoll() {
    for (const auto& bone : ragdollBones) bone->DisableBone();
    ragdollEnabled = false;
}

void Ragdoll2D::SetSimulationActive(bool active) {
    // Reaches every rigidbody found below the figure, not just those listed as bones.
    for (Rigidbody* body : Owner().GetAllInChildren<Rigidbody>()) body->SetSimulated(active);
}

void Ragdoll2D::AddForce(Vec2 force, ForceMode mode) {
    for (const auto& bone : ragdollBones) bone->AddForce(force, mode);
}

void Ragdoll2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode) {
    for (const auto& bone : ragdollBones) bone->AddForceOnPosition(force, position, mode);
}

void Ragdoll2D::ApplyRootVelocity(Vec2 velocity) {
    rootBone->SetVelocity(velocity);
}

void Ragdoll2D::ResetVelocity() {
    rootBone->SetVelocity(Vec2(0));
    rootBone->SetAngularVelocity(0);
    for (const auto& bone : ragdollBones) bone->ResetVelocity();
}

void Ragdoll2D::ExpandMass(float factor) {
    // Multiplies the current mass, so repeated calls compound: a factor of 2 applied twice gives
    // four times the mass.
    for (Rigidbody* body : Owner().GetAllInChildren<Rigidbody>()) body->SetMass(body->Mass() * factor);
}

void Ragdoll2D::DisconnectBody() {
    for (HingeJoint* hinge : Owner().GetAllInChildren<HingeJoint>()) hinge->Remove();
}

void Ragdoll2D::Revive() {
    if (reviving) return;
    reviving = true;
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        // Colliders that were already off are not recorded, so LevelWon will not switch them on by
        // mistake.
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        switchedOff.emplace_back(collider);
    }
    if (reviveEffect) reviveEffectInstance = &reviveEffect.Create({.position = alivePosition, .rotation = 0});
    // The bodies may have been switched off far out of view and are needed again for the flight.
    SetSimulationActive(true);

    // The torso is carried from here on and the limbs dangle from it.
    ResetVelocity();
    rootBone->SetBodyType(BodyType::Kinematic);
    revival = StartRoutine(FloatBackToLife());
}

// Undoes what Revive changed. The routine is stopped first, so it can no longer move the figure or
// create the living one.
void Ragdoll2D::LevelWon() {
    if (!reviving) return;
    StopRoutine(revival);
    reviving = false;
    if (reviveEffectInstance) reviveEffectInstance->Destroy();
    for (const auto& collider : switchedOff) {
        if (collider) collider->SetEnabled(true);
    }
    // Emptied so that a later revival records its own set of colliders.
    switchedOff.clear();
    rootBone->SetBodyType(BodyType::Dynamic);
}

Routine Ragdoll2D::FloatBackToLife() {
    const Vec2 start = Owner().Position();
    const Vec2 target = alivePosition + reviveLift;
    const float distance = glm::distance(start, target);

    // Advances by time rather than by frame: 2 units at the default speed of 0.5 take about 4
    // seconds. If the figure is already at the target, the body never runs, so the division by
    // distance is not reached.
    for (float travelled = 0; travelled < distance; travelled += reviveSpeed * Time::Delta()) {
        const float fraction = travelled / distance;
        Owner().SetPosition(Lerp(start, target, fraction));
        // The angle follows the share of the way covered: halfway along, the default 1800 gives
        // 900 degrees, two and a half turns.
        rootBone->MoveRotation(fraction * reviveRotationSpeed);
        co_await NextFrame();
    }

    if (reviveExplosion) reviveExplosion.Create({.position = target, .rotation = 0});
    // Stands at alivePosition itself, half a unit below the point where the flight ends.
    alivePrefab.Create({.position = alivePosition, .rotation = aliveRotation, .scale = aliveScale});
    if (reviveEffectInstance) reviveEffectInstance->Destroy();
    // Comes last, once the replacement exists and the flight effect is gone.
    Owner().Destroy();
}

}  // namespace gridlash
