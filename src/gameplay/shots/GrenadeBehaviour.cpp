/*
 * Runs a thrown grenade from creation to blast. OnCreate starts the fuse and makes the countdown,
 * Shoot throws it, OnFrame burns the fuse down and calls Explode at zero, and OnPhysicsStep lays
 * the trail that SetTrajectoryTrail has handed over. Leaving the view destroys it as well.
 * OnDestroy clears up after each of these ends: it removes the countdown, which is an object of
 * its own, and lowers the shared count.
 */
#include "gameplay/shots/GrenadeBehaviour.h"

#include "collections/skins/SkinsManager.h"
#include "engine/physics/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"
#include "gameplay/effects/OneShotEffect.h"
#include "gameplay/effects/ParticleDetacher.h"
#include "gameplay/shots/Explosion.h"
#include "gameplay/shots/OutOfView.h"

namespace gridlash {
namespace {

/// A touch at this speed or less passes without sound or dust.
constexpr float quietHitSpeed = 2;

}  // namespace

void GrenadeBehaviour::Describe(Type<GrenadeBehaviour>& type) {
    type.Field("explosionMask", &GrenadeBehaviour::explosionMask);
    type.Field("timeToExplode", &GrenadeBehaviour::timeToExplode);
    type.Field("explosionRadius", &GrenadeBehaviour::explosionRadius);
    type.Field("explosionPower", &GrenadeBehaviour::explosionPower);
    type.Field("throwRotationSpeed", &GrenadeBehaviour::throwRotationSpeed);
    type.Field("wallHitPrefab", &GrenadeBehaviour::wallHitPrefab);
    type.Field("explosionPrefab", &GrenadeBehaviour::explosionPrefab);
    type.Required("grenadeCountdownPrefab", &GrenadeBehaviour::grenadeCountdownPrefab);
    type.State("GRENADES_EXISTS", &GRENADES_EXISTS);
    type.State("timeLeftToExplode", &GrenadeBehaviour::timeLeftToExplode);
    type.State("exploding", &GrenadeBehaviour::exploding);
    type.State("drawTrajectory", &GrenadeBehaviour::drawTrajectory);
    type.Operation("Shoot", &GrenadeBehaviour::Shoot);
    type.Operation("Explode", &GrenadeBehaviour::Explode);
    type.Operation("OnAnotherGrenadeExplosion", &GrenadeBehaviour::OnAnotherGrenadeExplosion);
}

bool GrenadeBehaviour::IsObjectAffectedByExplosion(const Object& object) {
    const int layer = object.Layer();
    return layer != GameData::BULLET_LAYER() && layer != GameData::GRENADE_LAYER() &&
           layer != GameData::PLAYER_LAYER();
}

void GrenadeBehaviour::OnCreate() {
    ++GRENADES_EXISTS;
    physicalBody = &Require<Rigidbody>();
    timeLeftToExplode = timeToExplode;
    grenadeCountdown = &grenadeCountdownPrefab.Create<GrenadeCountdown>({.position = Owner().Position()});
    // Until it has this connection the countdown neither moves nor changes its number.
    grenadeCountdown->SetConnections(*this);
    camera = Camera::Main();
    Require<SpriteRenderer>().sprite = SkinsManager::instance()->EquippedBall().unlockedPreviewImage;
}

void GrenadeBehaviour::OnDestroy() {
    // The countdown is created without being given a parent, so it has to be destroyed here by
    // hand.
    if (grenadeCountdown) grenadeCountdown->Owner().Destroy();
    --GRENADES_EXISTS;
    GameActions::OnBulletDestroyed.Rise();
}

void GrenadeBehaviour::Shoot(Vec2 throwForce) {
    physicalBody->AddForce(throwForce, ForceMode::Impulse);
    physicalBody->SetAngularVelocity(-Sign(throwForce.x) * throwRotationSpeed);
}

void GrenadeBehaviour::SetTrajectoryTrail(const std::vector<Handle<Object>>& points, float timeStep) {
    trajectoryPoints.assign(points.begin(), points.end());
    trajectoryTimeStep = timeStep;
    drawTrajectory = true;
}

void GrenadeBehaviour::OnPhysicsStep() {
    if (!drawTrajectory || trajectoryPoints.empty()) return;
    trajectoryTimer += Time::PhysicsStep();
    if (trajectoryTimer < trajectoryTimeStep) return;

    // Starts again from zero instead of keeping the overrun, so gaps are whole physics steps: with
    // steps of 0.02 s and a trajectoryTimeStep of 0.05 s a dot falls every 0.06 s.
    trajectoryTimer = 0;
    if (Object* dot = trajectoryPoints.front()) {
        dot->SetActive(true);
        dot->SetPosition(Owner().Position());
    }
    // A dot whose object is gone is dropped too, and uses up its turn.
    trajectoryPoints.pop_front();
}

void GrenadeBehaviour::OnContactBegin(const Contact& contact) {
    // Comes before the speed test, so even a touch too gentle for sound ends the trail.
    drawTrajectory = false;
    if (contact.Speed() <= quietHitSpeed) return;
    if (wallHitPrefab) wallHitPrefab.Create({.position = contact.point, .rotation = 0});
    AudioController::instance()->Play("snd_grenade_hit_the_wall");
}

void GrenadeBehaviour::OnFrame() {
    timeLeftToExplode -= Time::Delta();
    if (IsShotOutOfView(Owner().Position(), camera)) Owner().Destroy();
    if (timeLeftToExplode <= 0) Explode();
}

void GrenadeBehaviour::Explode() {
    // Sets the flag and returns its old value in one go. The blast may reach back here through
    // OnAnotherGrenadeExplosion, and such a second call must not detonate again.
    if (std::exchange(exploding, true)) return;

    // Kept in a local because the effect is played after the object has been told to go.
    const Vec2 center = Owner().Position();
    Explosion{.center = center, .radius = explosionRadius, .power = explosionPower, .mask = explosionMask}
        .Detonate();
    ParticleDetacher::DetachAll(Owner());
    Owner().Destroy();
    PlayOneShotEffect(explosionPrefab, center);
    AudioController::instance()->Play("snd_grenade_explode");
}

}  // namespace gridlash
