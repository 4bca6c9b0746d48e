#pragma once

#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyTriggerCollider.h"

namespace gridlash {

/// The mascot: the first ball bounces off and takes the costume with it, the next gets the man inside.
class ArmoredEnemy : public EnemyController {
public:
    static void Describe(Type<ArmoredEnemy>& type);

    void OnBulletHit(const Collider& ball);
    void KillEnemy(DeathCause cause) override;

private:
    void OnStart() override;

    void BounceOffArmor(Rigidbody& ball);
    Routine LetRebound(Handle<Rigidbody> ball);
    void ScatterArmor();

    Handle<Object> bigDude;
    Handle<Object> smallDude;
    Handle<Object> armorParts;
    float armorDecompositionForce = 200;

    /// The layers on which the costume's surface is looked for.
    LayerMask triggerMask;
    Handle<EnemyTriggerCollider> Trigger_Big;
    Handle<EnemyTriggerCollider> Trigger_Small;

    bool hasArmor = false;

    /// The ball that took the costume may be touching the man already; it must get clear first.
    Handle<Rigidbody> reboundingBall;
};

}  // namespace gridlash
