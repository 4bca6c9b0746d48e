#include "gameplay/enemies/EnemiesShotWithOneBullet.h"

namespace gridlash {

void EnemiesShotWithOneBullet::Describe(Type<EnemiesShotWithOneBullet>& type) {
    type.State("oneShotKills", &EnemiesShotWithOneBullet::oneShotKills);
    type.Operation("EnemyKilled", &EnemiesShotWithOneBullet::EnemyKilled);
}

void EnemiesShotWithOneBullet::EnemyKilled() {
    ++oneShotKills;
}

}  // namespace gridlash
