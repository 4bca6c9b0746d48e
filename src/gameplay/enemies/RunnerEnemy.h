#pragma once

#include "engine/animation/Animator.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/mechanisms/WalkerMoveDirection.h"

namespace gridlash {

/// Runs up and down between where he is placed and a point `runDistance` to the right of it.
class RunnerEnemy : public EnemyController {
public:
    static void Describe(Type<RunnerEnemy>& type);

    void OnBulletHitEnemy(const Collider& ball) { KnockOutWith(ball); }

    /// Events of the turning animation.
    void StopAnimationCallback() { moveDirection *= stoppingSpeedMultiplier; }
    void TurnAroundAnimationCallback();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void RunTowards(float direction);
    void MirrorFigure();
    Vec2 PointOnRun() const;

    float runDistance = 0;
    float startPercent = 0;

    /// How far before an end he begins to turn.
    float stopAnimationDistance = 0;
    float runSpeed = 1.75f;
    float stoppingSpeedMultiplier = 0.15f;

    /// Forward is the way the figure faces: towards the start of the run.
    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    Handle<Object> graphicsObject;
    Handle<Animator> animator;

    Handle<Rigidbody> rigidbody;
    float moveDirection = 0;
    float currentDistance = 0;
    float targetDistance = 0;
    bool waitForAnimation = false;
    Vec2 leftMaxPos{0};
    Vec2 rightMaxPos{0};
};

}  // namespace gridlash
