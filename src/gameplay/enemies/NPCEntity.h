#pragma once

#include "frame/core/DeathCause.h"
#include "gameplay/ragdolls/Ragdoll2D.h"

namespace gridlash {

/// Which family of cries a body has.
enum class EnemyType { Standard, Big };

/// The body of an opponent or of the referee. It decides what is deadly, other than the ball, and
/// leaves exactly one ragdoll behind.
class NPCEntity : public Component {
public:
    static void Describe(Type<NPCEntity>& type);

    bool IsDead() const { return isDead; }

    /// The ragdoll that a ball throws the way it flies. Both give none when the body is dead already.
    Ragdoll2D* CreateRagdoll(const Rigidbody& collisionBody);
    Ragdoll2D* CreateRagdoll(Vec2 hitForce, Vec2 hitPoint);

    void SpawnHitAnimation(Vec2 point) const;

    void OnExplosion(Vec2 explosionForce);
    void OnLaserEnter();

    Signal<DeathCause> OnDeadlyCollision;
    EnemyType enemyType = EnemyType::Standard;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    /// Has what a knock-out shows made beside the frames: the ragdoll's face, eyes and wounds.
    void PrepareTheKnockOut() const;
    /// Where the ragdoll takes the figure's place, with its size, which its preparation needs as well.
    Placing RagdollPlacing(Object* parent = nullptr) const;
    void Die(DeathCause cause, Vec2 hitForce, Vec2 hitPoint);
    void SpawnSplashes(Vec2 point, float angle, Object& ragdoll) const;
    Vec2 Chest() const { return Owner().Position() + Owner().Up(); }

    /// The impulse that a ball gives each bone.
    float collisionHitForce = 50;

    /// A knock at least this fast kills, and throws each bone by its speed times the multiplier.
    float killEnemyVelocityThreshold = 4;
    float fallingVelocityMultipler = 4;

    /// Bones are much heavier than the props that explosions are tuned for.
    float explosionForceMultiplier = 1;

    /// The torso whose facing, size and pose the ragdoll starts with.
    Handle<Object> figure;
    Template ragdollPrefab;
    Template hitAnimation;
    Template bloodParticles;
    Template bloodFountainParticles;

    Handle<Camera> camera;
    bool isDead = false;
    Vec2 startPosition{0};
    float startRotation = 0;
    Vec2 startScale{1};
};

}  // namespace gridlash
