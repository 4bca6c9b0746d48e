#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Counts the opponents that one shot has knocked out.
class EnemiesShotWithOneBullet : public Component {
public:
    static void Describe(Type<EnemiesShotWithOneBullet>& type);

    void EnemyKilled();

    /// From this many on, each further one counts towards the multi-kill achievement.
    static constexpr int oneShotKillsThreshold_1 = 2;

private:
    int oneShotKills = 0;
};

}  // namespace gridlash
