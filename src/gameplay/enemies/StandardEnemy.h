#pragma once

#include "gameplay/enemies/EnemyController.h"

namespace gridlash {

/// An opponent whom one ball knocks out.
class StandardEnemy : public EnemyController {
public:
    static void Describe(Type<StandardEnemy>& type);

    void OnBulletHitEnemy(const Collider& ball);
};

}  // namespace gridlash
