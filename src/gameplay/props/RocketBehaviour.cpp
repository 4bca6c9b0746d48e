/*
 * Flies a rocket that turns its nose along its velocity and counts contacts until one of them ends
 * it. OnContactBegin chooses between a silent removal, a blast and a mere glance. Explode makes
 * the blast but leaves the rocket in place, and TakeAway then hides it and destroys it a little
 * later. The second component turns an object against the flight of a given body.
 */
#include "gameplay/props/RocketBehaviour.h"

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameData.h"
#include "gameplay/shots/Explosion.h"

namespace gridlash {
namespace {

/// From the middle of the level.
constexpr float flightRange = 15;
// Contacts with a target during this time after creation do not set the rocket off.
constexpr float armingSeconds = 0.3f;
constexpr float effectSeconds = 2;
constexpr float trailSeconds = 1;

bool IsTargetLayer(int layer) {
    return layer == GameData::BULLET_LAYER() || layer == GameData::ROCKET_LAYER() ||
           layer == GameData::PLAYER_LAYER() || layer == GameData::ENEMY_LAYER();
}

/// Without a direction the object stays as it was placed.
void PointUpAlong(Object& object, Vec2 direction) {
    // An unrotated object's up direction lies at 90 degrees, so flight along (0, 1) needs a
    // rotation of 0 and flight along (1, 0) needs -90.
    constexpr float upAngle = 90;
    if (direction != Vec2(0)) object.SetRotation(AngleOf(direction) - upAngle);
}

}  // namespace

void RocketBehaviour::Describe(Type<RocketBehaviour>& type) {
    type.Needs<Rigidbody>();
    type.Field("bulletHitParticles", &RocketBehaviour::bulletHitParticles);
    type.Field("explosionParticles", &RocketBehaviour::explosionParticles);
    // The values from here to DESTROY_ROCKETS are static, so changing one affects all rockets at
    // once.
    type.State("rocketSpeed", &RocketBehaviour::rocketSpeed);
    type.State("explosionPower", &RocketBehaviour::explosionPower);
    type.State("explosionRadius", &RocketBehaviour::explosionRadius);
    type.State("rocketCollisionsLimit", &RocketBehaviour::rocketCollisionsLimit);
    type.State("DESTROY_ROCKETS", &RocketBehaviour::DESTROY_ROCKETS);
    type.State("rocketCollisionsCount", &RocketBehaviour::rocketCollisionsCount);
    type.State("creationTime", &RocketBehaviour::creationTime);
    type.State("exploding", &RocketBehaviour::exploding);
    type.State("rocketRot", &RocketBehaviour::rocketRot);
    type.Operation("ShootRocket", &RocketBehaviour::ShootRocket);
    type.Operation("Explode", &RocketBehaviour::Explode);
}

void RocketBehaviour::OnCreate() {
    TrailParticle = Owner().GetInChildren<ParticleSystem>();
    RocketSprite = Owner().GetInChildren<SpriteRenderer>();
    rocketRig = Get<Rigidbody>();
    creationTime = Time::Now();
}

void RocketBehaviour::ShootRocket(Vec2 direction) {
    // The direction is not normalised, so its length scales the speed. A rocket already launched
    // keeps its velocity if rocketSpeed changes.
    rocketRig->SetVelocity(direction * rocketSpeed);
}

void RocketBehaviour::OnFrame() {
    PointUpAlong(Owner(), rocketRig->Velocity());
    // Leaving the range removes the rocket at once, without a blast or the delay of TakeAway.
    if (glm::length(Owner().Position()) > flightRange) Owner().Destroy();
}

void RocketBehaviour::OnContactBegin(const Contact& contact) {
    const int layer = contact.OtherLayer();
    // Counted before any branch, so wall touches and contacts too early to arm also use up the
    // limit. With a limit of 4, three wall touches glance off and the fourth contact explodes.
    ++rocketCollisionsCount;
    if (DESTROY_ROCKETS) {
        TakeAway();
    } else if (rocketCollisionsCount == rocketCollisionsLimit) {
        Explode();
        TakeAway();
    } else if (IsTargetLayer(layer)) {
        // An early contact with a target passes without blast or sound.
        if (Time::Now() - creationTime < armingSeconds) return;
        Explode();
        TakeAway();
        // The ball is used up only when it is the target that set off the rocket, not when the
        // contact limit did.
        if (layer == GameData::BULLET_LAYER()) contact.other.Owner().Destroy();
    } else {
        AudioController::instance()->Play("snd_bazooka_touch_wall");
        if (bulletHitParticles) {
            bulletHitParticles.Create({.position = contact.point, .rotation = AngleOf(contact.normal)});
        }
    }
}

void RocketBehaviour::Explode() {
    // Guards the blast alone; callers that want the rocket gone must call TakeAway as well.
    if (std::exchange(exploding, true)) return;
    const Explosion blast{.center = Owner().Position(),
                          .radius = explosionRadius,
                          .power = explosionPower,
                          .growsWithDistance = true,
                          .pushesAsForce = true,
                          .pushesBalls = false,
                          .tellsReceivers = false};
    blast.Detonate();
    AudioController::instance()->Play("snd_bazooka_explode");
    if (explosionParticles) explosionParticles.Create({.position = blast.center}).DestroyAfter(effectSeconds);
}

// Keeps the object alive for a moment so that trail particles already in the air can finish.
// Simulation stops first, so the hidden rocket neither moves on nor touches anything.
void RocketBehaviour::TakeAway() {
    rocketRig->SetSimulated(false);
    if (RocketSprite) RocketSprite->SetEnabled(false);
    if (TrailParticle) TrailParticle->emissionEnabled = false;
    Owner().DestroyAfter(trailSeconds);
}

void RocketProjectileLookAtController::Describe(Type<RocketProjectileLookAtController>& type) {
    type.Field("rigidBody", &RocketProjectileLookAtController::rigidBody);
}

void RocketProjectileLookAtController::OnFrame() {
    // The minus sign turns up towards where the body came from; a body at rest leaves the rotation
    // alone.
    if (rigidBody) PointUpAlong(Owner(), -rigidBody->Velocity());
}

}  // namespace gridlash
