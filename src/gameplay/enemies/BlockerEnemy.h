#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/EnemyController.h"

namespace gridlash {

/// The goalkeeper: eats every ball that reaches him, so something else has to knock him out.
class BlockerEnemy : public EnemyController {
public:
    static void Describe(Type<BlockerEnemy>& type);

    void OnBulletHit(const Collider& ball);

    /// An event of the eating animation.
    void AnimationEnded() { animationInProgress = false; }

private:
    void OnCreate() override;

    void BeginEating(const Rigidbody& ball);

    Handle<Animator> animator;
    Handle<ParticleSystem> linesParticles;
    Handle<ParticleSystem> ballDestructionParticles;
    Handle<SpriteRenderer> ballSpriteRenderer;

    bool animationInProgress = false;
};

}  // namespace gridlash
