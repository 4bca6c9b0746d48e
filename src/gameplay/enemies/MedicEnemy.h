#pragma once

#include <deque>

#include "engine/animation/Animator.h"
#include "gameplay/enemies/EnemyController.h"

namespace gridlash {

/// Throws a health pack at everybody who is knocked out, in the order they fell.
class MedicEnemy : public EnemyController {
public:
    static void Describe(Type<MedicEnemy>& type);

    void OnBulletHitEnemy(const Collider& ball) { KnockOutWith(ball); }

    /// Events of the throwing animation.
    void ThrowHealthPack();
    void ThrowAnimationEnded() { canThrow = true; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void RagdollCreated(Ragdoll2D& ragdoll) { reviveQueue.emplace_back(&ragdoll); }

    /// A won level stays won: nobody is sent for any more.
    void LevelWon();

    /// Forgets the ragdolls that are gone, and says whether any are left.
    bool HasPatient();

    Handle<Animator> animator;
    Handle<Object> healthPackSpawnPoint;
    Template healthPackPrefab;

    std::deque<Handle<Ragdoll2D>> reviveQueue;
    bool canThrow = true;
};

}  // namespace gridlash
