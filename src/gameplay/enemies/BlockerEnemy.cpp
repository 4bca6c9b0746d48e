/*
 * Destroys each ball that reaches the figure and answers with the eating animation. The first ball
 * runs BeginEating, which turns him, plays the effects and sets animationInProgress. Until the
 * animation's event clears that flag, further balls still set the trigger and vanish, but don't
 * turn him or repeat the effects.
 */
#include "gameplay/enemies/BlockerEnemy.h"

#include "engine/scene/Scene.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "gameplay/player/BallSpriteAdjuster.h"

namespace gridlash {

void BlockerEnemy::Describe(Type<BlockerEnemy>& type) {
    type.Extends<EnemyController>();
    type.Required("animator", &BlockerEnemy::animator);
    type.Required("linesParticles", &BlockerEnemy::linesParticles);
    type.Required("ballDestructionParticles", &BlockerEnemy::ballDestructionParticles);
    type.Required("ballSpriteRenderer", &BlockerEnemy::ballSpriteRenderer);
    type.State("animationInProgress", &BlockerEnemy::animationInProgress);
    type.Operation("OnBulletHit", &BlockerEnemy::OnBulletHit);
    type.Operation("AnimationEnded", &BlockerEnemy::AnimationEnded);
}

void BlockerEnemy::OnCreate() {
    EnemyController::OnCreate();
    ballSpriteRenderer->sprite = BallSpriteAdjuster::GetCurrentBallSkin();
}

void BlockerEnemy::OnBulletHit(const Collider& ball) {
    if (!animationInProgress) BeginEating(*ball.Body());
    animator->SetTrigger("EatBall");
    ball.Owner().Destroy();
}

void BlockerEnemy::BeginEating(const Rigidbody& ball) {
    GameActions::OnGoalkeeperEatBall();

    // A ball with velocity x = -5 comes from the right, so he must face right, which here means
    // mirrored. The scale is flipped only when the present facing differs.
    const bool faceRight = ball.Velocity().x < 0;
    if (Owner().WorldMatrix().IsMirrored() != faceRight)
        Owner().SetLocalScale(Owner().LocalScale() * Vec2(-1, 1));

    // One physics step ahead of the ball, along its flight.
    ballDestructionParticles->Owner().SetPosition(ball.Owner().Position() +
                                                  ball.Velocity() * Time::PhysicsStep());
    ballDestructionParticles->Play();
    linesParticles->Play();
    AudioController::instance()->Play("snd_ball_eater");
    animationInProgress = true;
}

}  // namespace gridlash
