/*
 * Counts kills in oneShotKills and passes them on as achievement progress once the threshold is
 * reached.
 */
#include "gameplay/enemies/EnemiesShotWithOneBullet.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/CloudAchievementIds.h"

namespace gridlash {

void EnemiesShotWithOneBullet::Describe(Type<EnemiesShotWithOneBullet>& type) {
    type.State("oneShotKills", &EnemiesShotWithOneBullet::oneShotKills);
    type.Operation("EnemyKilled", &EnemiesShotWithOneBullet::EnemyKilled);
}

void EnemiesShotWithOneBullet::EnemyKilled() {
    ++oneShotKills;
    // With the threshold at 2, the first kill adds nothing and each later one adds 1, so three
    // kills give 2.
    if (oneShotKills >= oneShotKillsThreshold_1) {
        AchievementsManager::instance()->ProgressAchievement(CloudAchievementIds::achievement_hitman, 1);
    }
}

}  // namespace gridlash
