/*
 * Knocks the enemy out when a ball hits it; only a hit that KnockOutWith accepts is reported to
 * the kill counter on that ball, if it has one.
 */
#include "gameplay/enemies/StandardEnemy.h"

#include "gameplay/enemies/EnemiesShotWithOneBullet.h"

namespace gridlash {

void StandardEnemy::Describe(Type<StandardEnemy>& type) {
    type.Extends<EnemyController>();
    type.Operation("OnBulletHitEnemy", &StandardEnemy::OnBulletHitEnemy);
}

void StandardEnemy::OnBulletHitEnemy(const Collider& ball) {
    if (!KnockOutWith(ball)) return;
    if (auto* counter = ball.Get<EnemiesShotWithOneBullet>()) counter->EnemyKilled();
}

}  // namespace gridlash
