/*
 * Announces an opponent when he is created and carries out his death. Deaths that the NPCEntity
 * detects arrive through OnDeadlyCollision, those by ball through KnockOutWith, and both lead to
 * KillEnemy.
 */
#include "gameplay/enemies/EnemyController.h"

#include "engine/core/Random.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/core/GameActions.h"

namespace gridlash {

namespace {

void PlayCry(EnemyType enemyType) {
    AudioController& audio = *AudioController::instance();
    const std::string prefix = enemyType == EnemyType::Big ? "snd_death_BIG_" : "snd_death_enemy_";
    // The sounds are numbered from 1, so with three of them the name ends in 1, 2 or 3.
    audio.Play(prefix + std::to_string(Random().Between(1, audio.CalculateSoundCount(prefix))));
}

}  // namespace

void EnemyController::Describe(Type<EnemyController>& type) {
    type.Needs<NPCEntity>();
    type.Operation("KillEnemy", &EnemyController::KillEnemy);
}

void EnemyController::OnCreate() {
    entity = &Require<NPCEntity>();
    entity->OnDeadlyCollision.Add({this, &EnemyController::KillEnemy});
    // Comes after entity is set, so listeners meet an opponent that has his body.
    GameActions::OnEnemySpawned(*this);
}

void EnemyController::KillEnemy(DeathCause cause) {
    PlayCry(entity->enemyType);
    VibrationController::Haptic(HapticPattern::MediumImpact);
    GameActions::OnSpecificEnemyDie(*this);
    GameActions::OnEnemyDeath.Rise(cause);
    Owner().Destroy();
}

bool EnemyController::KnockOutWith(const Collider& ball) {
    // No ragdoll means he is dead already, and a second ball must not report a second death.
    if (!entity->CreateRagdoll(*ball.Body())) return false;
    KillEnemy(DeathCause::Bullet);
    return true;
}

}  // namespace gridlash
