/*
 * Turns whatever is deadly to a body into a single ragdoll. Contacts, explosions and lasers go
 * through Die, which also raises OnDeadlyCollision; OnFrame handles a body that has left the view.
 * A ball comes in through the CreateRagdoll that takes a Rigidbody and raises no such signal, so
 * callers like EnemyController::KnockOutWith report that death themselves. All routes meet in the
 * other CreateRagdoll, where isDead lets only the first one through.
 */
#include "gameplay/enemies/NPCEntity.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"
#include "gameplay/effects/OneShotEffect.h"
#include "gameplay/enemies/EnemiesSkinsSetter.h"

namespace gridlash {

namespace {

/// A figure's origin is between its feet, a ragdoll's in its torso.
constexpr Vec2 ragdollLift{0, 1};

// Touching these layers doesn't kill at any speed. A ball has its own route through CreateRagdoll,
// and would otherwise count as DeathCause::OtherObject.
bool IsHarmlessToTouch(int layer) {
    return layer == GameData::GRENADE_LAYER() || layer == GameData::ROCKET_LAYER() ||
           layer == GameData::TRAMPOLINE_LAYER() || layer == GameData::BULLET_LAYER();
}

}  // namespace

void NPCEntity::Describe(Type<NPCEntity>& type) {
    type.Field("enemyType", &NPCEntity::enemyType);
    type.Field("collisionHitForce", &NPCEntity::collisionHitForce);
    type.Field("killEnemyVelocityThreshold", &NPCEntity::killEnemyVelocityThreshold);
    type.Field("fallingVelocityMultipler", &NPCEntity::fallingVelocityMultipler);
    type.Field("explosionForceMultiplier", &NPCEntity::explosionForceMultiplier);
    type.Required("figure", &NPCEntity::figure);
    type.Required("ragdollPrefab", &NPCEntity::ragdollPrefab);
    type.Field("hitAnimation", &NPCEntity::hitAnimation);
    type.Field("bloodParticles", &NPCEntity::bloodParticles);
    type.Field("bloodFountainParticles", &NPCEntity::bloodFountainParticles);
    type.State("isDead", &NPCEntity::isDead);
    type.State("startPosition", &NPCEntity::startPosition);
    type.State("startRotation", &NPCEntity::startRotation);
    type.State("startScale", &NPCEntity::startScale);
    type.Operation("SpawnHitAnimation", &NPCEntity::SpawnHitAnimation);
    type.Operation("OnExplosion", &NPCEntity::OnExplosion);
    type.Operation("OnLaserEnter", &NPCEntity::OnLaserEnter);
}

void NPCEntity::OnCreate() {
    camera = Camera::Main();
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
    startScale = Owner().LocalScale();
}

void NPCEntity::OnStart() {
    // Not before now: the camera is fitted to the level once the level exists.
    PrepareTheKnockOut();
}

void NPCEntity::PrepareTheKnockOut() const {
    // Built below a hidden object, none of its parts comes to life.
    Object& hidden = Object::Create("(knock-out, hidden)");
    hidden.SetActive(false);
    const Object& ragdoll = ragdollPrefab.Create(RagdollPlacing(&hidden));
    // Dressed before the camera prepares it, so that the world's pictures are prepared and not
    // those of the template.
    EnemiesSkinsSetter::DressForCurrentWorld(ragdoll);
    Camera::PrepareToShow(ragdoll);
    hidden.Destroy();
}

void NPCEntity::OnFrame() {
    if (isDead || !IsFarOutOfView(Owner().Position(), camera)) return;
    // Here the signal goes out before the ragdoll is made, the reverse of Die.
    OnDeadlyCollision(DeathCause::OutOfCamera);
    // Out of view there is nothing to throw, so the force is zero and the simulation is switched
    // off. The call also sets isDead, which ends this check.
    if (Ragdoll2D* ragdoll = CreateRagdoll(Vec2(0), Owner().Position())) ragdoll->SetSimulationActive(false);
}

void NPCEntity::OnContactBegin(const Contact& contact) {
    const int layer = contact.OtherLayer();
    const float speed = contact.Speed();
    // A speed equal to the threshold kills. The threshold is tested for every layer, other
    // opponents included.
    if (speed < killEnemyVelocityThreshold || IsHarmlessToTouch(layer)) return;

    const DeathCause cause =
        layer == GameData::ENEMY_LAYER() ? DeathCause::OtherEnemy : DeathCause::OtherObject;
    // With the default multiplier of 4, a knock at speed 5 gives a force of 20 along the contact
    // normal.
    Die(cause, contact.normal * fallingVelocityMultipler * speed, contact.point);
}

void NPCEntity::OnExplosion(Vec2 explosionForce) {
    Die(DeathCause::Explosion, explosionForce * explosionForceMultiplier, Chest());
}

void NPCEntity::OnLaserEnter() {
    Die(DeathCause::Laser, Vec2(0), Chest());
}

void NPCEntity::Die(DeathCause cause, Vec2 hitForce, Vec2 hitPoint) {
    // A body that is dead already gives no ragdoll, so its death isn't signalled twice.
    if (CreateRagdoll(hitForce, hitPoint)) OnDeadlyCollision(cause);
}

Ragdoll2D* NPCEntity::CreateRagdoll(const Rigidbody& collisionBody) {
    // Only the direction of flight counts, not the speed: a velocity of (3, 4) becomes (0.6, 0.8)
    // and, with the default force of 50, (30, 40).
    return CreateRagdoll(Normalized(collisionBody.Velocity()) * collisionHitForce,
                         collisionBody.Owner().Position());
}

Ragdoll2D* NPCEntity::CreateRagdoll(Vec2 hitForce, Vec2 hitPoint) {
    if (isDead) return nullptr;
    // Set before anything is created or signalled, so that a further hit caused by the steps below
    // gets null.
    isDead = true;
    SpawnHitAnimation(hitPoint);

    // The ragdoll takes the very same place, and the two must not push each other apart.
    if (auto* body = Get<Rigidbody>()) body->SetSimulated(false);

    auto& ragdoll = ragdollPrefab.Create<Ragdoll2D>(RagdollPlacing());
    // These are the values recorded in OnCreate, not where the body stands now.
    ragdoll.SetStartTRS(startPosition, startRotation, startScale);
    // Pose and pictures come first, then the physics, then the push.
    ragdoll.CopyPose(*figure);
    EnemiesSkinsSetter::DressForCurrentWorld(ragdoll.Owner());
    ragdoll.EnableRagdoll();
    ragdoll.AddForceAtPosition(hitForce, hitPoint, ForceMode::Impulse);
    SpawnSplashes(hitPoint, AngleOf(hitForce), ragdoll.Owner());

    // Raised last, so listeners such as MedicEnemy receive a ragdoll that is posed, dressed and
    // already thrown.
    GameActions::OnRagdollCreated(ragdoll);
    return &ragdoll;
}

// The lift is along the world's y axis even if the body leans: a figure at (3, 2) gives a ragdoll
// at (3, 3).
Placing NPCEntity::RagdollPlacing(Object* parent) const {
    return {.parent = parent,
            .position = Owner().Position() + ragdollLift,
            .rotation = 0,
            .scale = figure->Scale()};
}

void NPCEntity::SpawnHitAnimation(Vec2 point) const {
    if (hitAnimation) hitAnimation.Create({.position = point, .rotation = 0});
}

void NPCEntity::SpawnSplashes(Vec2 point, float angle, Object& ragdoll) const {
    PlayOneShotEffect(bloodParticles, point, angle);
    if (bloodFountainParticles) {
        // Attached to the ragdoll so that the fountain moves with it.
        bloodFountainParticles.Create({.position = point, .rotation = angle}).SetParent(&ragdoll);
    }
}

}  // namespace gridlash
