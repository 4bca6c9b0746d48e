/*
 * Keeps a ball at bulletSpeed and counts its contacts until it is destroyed. ShootBullet sets it
 * off; each physics step OnPhysicsStep stores the velocity and corrects the speed, contacts go
 * through Ricochet, and OnFrame destroys a ball that has left the view. LandedOnTarget ends the
 * speed correction for good, while contacts go on being counted. The count of balls, the speed and
 * the destroy flag are static and so shared by all balls.
 */
#include "gameplay/shots/BallBehaviour.h"

#include "collections/skins/SkinsManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "gameplay/effects/OneShotEffect.h"
#include "gameplay/shots/BulletPathChanger.h"
#include "gameplay/shots/OutOfView.h"

namespace gridlash {
namespace {

constexpr int ricochetSounds = 2;

/// Two unit vectors whose sum is shorter than this point exactly against each other.
constexpr float oppositeTolerance = 1e-5f;

}  // namespace

void BallBehaviour::Describe(Type<BallBehaviour>& type) {
    type.Field("bulletCollisionsLimit", &BallBehaviour::bulletCollisionsLimit);
    type.Field("bulletHitParticles", &BallBehaviour::bulletHitParticles);
    type.Field("DesintegrationBall", &BallBehaviour::DesintegrationBall);
    type.Field("goalLinearDrag", &BallBehaviour::goalLinearDrag);
    type.Field("goalAngularDrag", &BallBehaviour::goalAngularDrag);
    type.Field("goalPhysicMaterial", &BallBehaviour::goalPhysicMaterial);
    type.Field("flightSpin", &BallBehaviour::flightSpin);
    type.State("BULLETS_EXISTS", &BULLETS_EXISTS);
    type.State("DESTROY_BULLETS", &DESTROY_BULLETS);
    type.State("bulletSpeed", &bulletSpeed);
    type.State("bulletCollisionsCount", &BallBehaviour::bulletCollisionsCount);
    type.State("afterDestroyColisions", &BallBehaviour::afterDestroyColisions);
    type.State("bulletVelocity", &BallBehaviour::bulletVelocity);
    type.State("scoredGoal", &BallBehaviour::scoredGoal);
    type.State("catched", &BallBehaviour::catched);
    type.Operation("ShootBullet", &BallBehaviour::ShootBullet);
    type.Operation("ReflectVelocity", &BallBehaviour::ReflectVelocity);
    type.Operation("LandedOnTarget", &BallBehaviour::LandedOnTarget);
    type.Operation("SpawnDesintegrationAnim", &BallBehaviour::SpawnDesintegrationAnim);
    type.Operation("DestroyBall", &BallBehaviour::DestroyBall);
    type.Operation("SetCurrentBallSkin", &BallBehaviour::SetCurrentBallSkin);
}

void BallBehaviour::OnCreate() {
    ++BULLETS_EXISTS;
    physicalBody = &Require<Rigidbody>();
    camera = Camera::Main();
    SetCurrentBallSkin();
}

void BallBehaviour::OnDestroy() {
    --BULLETS_EXISTS;
    // Raised after the count has dropped, so a listener that reads BULLETS_EXISTS no longer finds
    // this ball in it.
    GameActions::OnBulletDestroyed.Rise();
}

void BallBehaviour::SetCurrentBallSkin() {
    SetBallSkin(SkinsManager::instance()->EquippedBall());
}

void BallBehaviour::SetBallSkin(const SkinData& skin) {
    Require<SpriteRenderer>().sprite = skin.unlockedPreviewImage;
}

void BallBehaviour::ShootBullet(Vec2 direction) {
    if (AudioController* audio = AudioController::instance()) audio->Play("snd_lighting_bolt_start");
    Owner().SetRotation(AngleOf(direction));
    physicalBody->SetVelocity(direction * bulletSpeed);
    // Spin runs against the sign of direction.x: a shot to the right gets -flightSpin, one to the
    // left +flightSpin.
    physicalBody->SetAngularVelocity(-Sign(direction.x) * flightSpin);
}

void BallBehaviour::ReflectVelocity(Vec2 normal) {
    // The normal must be a unit vector for glm::reflect. A velocity of (15, -20) against (0, 1)
    // becomes (15, 20), and the rescaling brings it to bulletSpeed whatever its speed was before.
    physicalBody->SetVelocity(Normalized(glm::reflect(physicalBody->Velocity(), normal)) * bulletSpeed);
}

void BallBehaviour::LandedOnTarget() {
    // Without this flag OnPhysicsStep would restore full speed at every step and undo the drag set
    // below.
    scoredGoal = true;
    physicalBody->SetMaterial(goalPhysicMaterial);
    physicalBody->SetGravityScale(1);
    physicalBody->SetLinearDrag(goalLinearDrag);
    physicalBody->SetAngularDrag(goalAngularDrag);
}

void BallBehaviour::SpawnDesintegrationAnim() {
    if (DesintegrationBall)
        DesintegrationBall.Create({.position = Owner().Position(), .rotation = Owner().Rotation()});
}

void BallBehaviour::DestroyBall() {
    Owner().Destroy();
}

void BallBehaviour::OnPhysicsStep() {
    bulletVelocity = physicalBody->Velocity();
    // A ball at rest must go on counting contacts, or the level would wait for it for ever.
    if (bulletVelocity == Vec2(0)) physicalBody->WakeUp();
    if (scoredGoal || Approximately(glm::dot(bulletVelocity, bulletVelocity), bulletSpeed * bulletSpeed))
        return;
    physicalBody->SetVelocity(Normalized(bulletVelocity) * bulletSpeed);
}

void BallBehaviour::OnFrame() {
    if (IsShotOutOfView(Owner().Position(), camera)) DestroyBall();
}

void BallBehaviour::OnContactStay(const Contact& contact) {
    // A bounce straight back, or a standstill, begins no new contact.
    const Vec2 sum = Normalized(physicalBody->Velocity()) + Normalized(bulletVelocity);
    // A flip from (25, 0) to (-25, 0) gives unit vectors that add up to zero and counts as a
    // ricochet. A glancing turn from (15, -20) to (15, 20) leaves a sum of length 1.2 and is not
    // counted here.
    if (glm::length(sum) < oppositeTolerance) Ricochet(contact);
}

void BallBehaviour::Ricochet(const Contact& contact) {
    AudioController::instance()->Play(
        fmt::format("snd_lighting_bolt_ricochet_{0}", Random().Between(1, ricochetSounds)));
    ++bulletCollisionsCount;
    if (DESTROY_BULLETS) ++afterDestroyColisions;
    PlayOneShotEffect(bulletHitParticles, contact.point, AngleOf(contact.normal));

    if (const auto* deflector = contact.other.Owner().GetInParents<BulletPathChanger>()) {
        if (deflector->exitPoint) Owner().SetPosition(deflector->exitPoint->Position());
        // Overwrites the bounce that physics gave, so the way out depends on the deflector alone
        // and not on how the ball came in.
        physicalBody->SetVelocity(deflector->GetReflectionNormal() * bulletSpeed);
    }
    GameActions::OnBallRicochet();

    // The limit is tested after counting, so with 30 the thirtieth contact destroys the ball. With
    // DESTROY_BULLETS on, two contacts are survived and the third, which makes 3 > 2, ends it.
    if (bulletCollisionsCount == bulletCollisionsLimit || afterDestroyColisions > AFTER_DESTROY_HITS)
        DestroyBall();
}

}  // namespace gridlash
