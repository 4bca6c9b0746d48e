#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/enemies/NPCEntity.h"

namespace gridlash {

/// Base of the opponents: tells the game when one appears and when his body dies.
class EnemyController : public Component {
public:
    static void Describe(Type<EnemyController>& type);

protected:
    void OnCreate() override;

public:
    virtual void KillEnemy(DeathCause cause);

protected:
    /// False when he was out already.
    bool KnockOutWith(const Collider& ball);

    Handle<NPCEntity> entity;
};

}  // namespace gridlash
