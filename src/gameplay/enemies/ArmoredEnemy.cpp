/*
 * Gives an enemy two stages. The first ball bounces off and strips the armor, which swaps the big
 * figure and trigger for the small ones; a later ball knocks the enemy out. hasArmor decides
 * between the two, and reboundingBall keeps the ball that broke the armor from counting twice.
 */
#include "gameplay/enemies/ArmoredEnemy.h"

#include "engine/physics/Physics.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "gameplay/enemies/EnemiesSkinsSetter.h"

namespace gridlash {

void ArmoredEnemy::Describe(Type<ArmoredEnemy>& type) {
    type.Extends<EnemyController>();
    type.Required("bigDude", &ArmoredEnemy::bigDude);
    type.Required("smallDude", &ArmoredEnemy::smallDude);
    type.Required("armorParts", &ArmoredEnemy::armorParts);
    type.Field("armorDecompositionForce", &ArmoredEnemy::armorDecompositionForce);
    type.Field("triggerMask", &ArmoredEnemy::triggerMask);
    type.Required("Trigger_Big", &ArmoredEnemy::Trigger_Big);
    type.Required("Trigger_Small", &ArmoredEnemy::Trigger_Small);
    type.State("hasArmor", &ArmoredEnemy::hasArmor);
    type.Operation("OnBulletHit", &ArmoredEnemy::OnBulletHit);
}

void ArmoredEnemy::OnStart() {
    hasArmor = true;
    EnemiesSkinsSetter::DressForCurrentWorld(*armorParts);
    EnemiesSkinsSetter::DressForCurrentWorld(*smallDude);
}

void ArmoredEnemy::OnBulletHit(const Collider& ball) {
    if (entity->IsDead() || ball.Body() == reboundingBall) return;
    if (hasArmor) {
        BounceOffArmor(*ball.Body());
    } else {
        KnockOutWith(ball);
    }
}

void ArmoredEnemy::BounceOffArmor(Rigidbody& ball) {
    const Vec2 stride = ball.Velocity() * Time::PhysicsStep();
    const Vec2 position = ball.Owner().Position();
    // Looks for the surface the ball struck, as its normal is needed for the bounce. The ray
    // starts one physics step behind the ball and ends one step ahead: at speed 20 and a step of
    // 0.02 it is 0.8 long. Without a hit the armor stays on.
    const auto hit =
        Physics::Raycast(position - stride, Normalized(stride), 2 * glm::length(stride), triggerMask);
    if (!hit) return;

    // Mirrors the velocity at the surface: (3, -4) on a normal of (0, 1) becomes (3, 4).
    ball.SetVelocity(glm::reflect(ball.Velocity(), hit->normal));
    // Started before the small trigger is switched on, which the same ball may touch at once.
    StartRoutine(LetRebound(&ball));
    bigDude->SetActive(false);
    smallDude->SetActive(true);
    entity->SpawnHitAnimation(position);
    ScatterArmor();
    Trigger_Big->Owner().SetActive(false);
    Trigger_Small->Owner().SetActive(true);
    GameActions::OnArmoredGuyUndressed();
}

Routine ArmoredEnemy::LetRebound(Handle<Rigidbody> ball) {
    constexpr float reboundSeconds = 0.05f;
    reboundingBall = ball;
    co_await Seconds(reboundSeconds);
    reboundingBall = nullptr;
}

void ArmoredEnemy::KillEnemy(DeathCause cause) {
    // Covers a death that comes while the armor is still on; after a bounce the pieces are already
    // scattered.
    if (hasArmor) ScatterArmor();
    EnemyController::KillEnemy(cause);
}

void ArmoredEnemy::ScatterArmor() {
    hasArmor = false;
    AudioController::instance()->Play("snd_suit_takedown");
    // Detached, the pieces no longer move or vanish with the enemy.
    armorParts->SetParent(nullptr);
    armorParts->SetActive(true);
    for (Rigidbody* piece : armorParts->GetAllInChildren<Rigidbody>()) {
        // Pushes each piece away from the enemy's centre: one lying 2 to the right gets the
        // direction (1, 0).
        const Vec2 outwards = Normalized(piece->Owner().Position() - Owner().Position());
        piece->AddForce(outwards * armorDecompositionForce, ForceMode::Force);
    }
}

}  // namespace gridlash
