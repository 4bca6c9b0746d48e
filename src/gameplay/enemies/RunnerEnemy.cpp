/*
 * Runs an opponent to and fro between two points. currentDistance says how far along the stretch
 * he should be, from 0 at leftMaxPos to runDistance at rightMaxPos, and each physics step steers
 * the body towards that point before moving it on. Near the target the turning animation starts,
 * and its event TurnAroundAnimationCallback reverses the run.
 */
#include "gameplay/enemies/RunnerEnemy.h"

namespace gridlash {

void RunnerEnemy::Describe(Type<RunnerEnemy>& type) {
    type.Extends<EnemyController>();
    type.Field("runDistance", &RunnerEnemy::runDistance);
    type.Field("startPercent", &RunnerEnemy::startPercent);
    type.Field("stopAnimationDistance", &RunnerEnemy::stopAnimationDistance);
    type.Field("runSpeed", &RunnerEnemy::runSpeed);
    type.Field("stoppingSpeedMultiplier", &RunnerEnemy::stoppingSpeedMultiplier);
    type.Field("startMoveDirection", &RunnerEnemy::startMoveDirection);
    type.Required("graphicsObject", &RunnerEnemy::graphicsObject);
    type.Required("animator", &RunnerEnemy::animator);
    type.State("moveDirection", &RunnerEnemy::moveDirection);
    type.State("currentDistance", &RunnerEnemy::currentDistance);
    type.State("targetDistance", &RunnerEnemy::targetDistance);
    type.State("waitForAnimation", &RunnerEnemy::waitForAnimation);
    type.State("leftMaxPos", &RunnerEnemy::leftMaxPos);
    type.State("rightMaxPos", &RunnerEnemy::rightMaxPos);
    type.Operation("OnBulletHitEnemy", &RunnerEnemy::OnBulletHitEnemy);
    type.Operation("StopAnimationCallback", &RunnerEnemy::StopAnimationCallback);
    type.Operation("TurnAroundAnimationCallback", &RunnerEnemy::TurnAroundAnimationCallback);
}

void RunnerEnemy::OnCreate() {
    EnemyController::OnCreate();
    rigidbody = &Require<Rigidbody>();
    leftMaxPos = Owner().Position();
    // Both ends must be taken before SetPosition below moves him, as they are measured from where
    // he was placed.
    rightMaxPos = Owner().ToWorld({runDistance, 0});
    // With a runDistance of 10 and a startPercent of 0.3 he starts at 3.
    currentDistance = runDistance * startPercent;
    RunTowards(static_cast<float>(-static_cast<int>(startMoveDirection)));
    if (moveDirection > 0) MirrorFigure();

    // Getting there within the first step would be fast enough to kill him.
    Owner().SetPosition(PointOnRun());
}

void RunnerEnemy::OnPhysicsStep() {
    // His height is left to gravity, so that he falls like anybody else when the floor goes.
    const float speedToKeepUp = (PointOnRun().x - Owner().Position().x) / Time::PhysicsStep();
    // Distances along the run are in his local units, so the limit grows with his scale: a
    // runSpeed of 3 at scale 2 allows 6. If he was held up, he catches up no faster than this.
    const float topSpeed = runSpeed * glm::abs(Owner().Scale().x);
    rigidbody->SetVelocity({glm::clamp(speedToKeepUp, -topSpeed, topSpeed), rigidbody->Velocity().y});

    currentDistance += moveDirection * Time::PhysicsStep() * runSpeed;
    // With a target of 10 and a stopAnimationDistance of 1, the turn starts once he is past 9. The
    // flag keeps the trigger from being set again in the following steps.
    if (!waitForAnimation && glm::abs(currentDistance - targetDistance) < stopAnimationDistance) {
        animator->SetTrigger("TurnAround");
        waitForAnimation = true;
    }
}

void RunnerEnemy::TurnAroundAnimationCallback() {
    // Until this event he keeps running the old way, so currentDistance may pass the target.
    RunTowards(-Sign(moveDirection));
    MirrorFigure();
    waitForAnimation = false;
}

void RunnerEnemy::RunTowards(float direction) {
    moveDirection = direction;
    targetDistance = direction < 0 ? 0 : runDistance;
}

void RunnerEnemy::MirrorFigure() {
    graphicsObject->SetLocalScale(graphicsObject->LocalScale() * Vec2(-1, 1));
}

Vec2 RunnerEnemy::PointOnRun() const {
    // A run of no length would divide by zero. The interpolation is unclamped so that he can
    // overshoot: 11 of 10 lies a tenth of the stretch beyond the right end.
    return runDistance == 0 ? leftMaxPos
                            : LerpUnclamped(leftMaxPos, rightMaxPos, currentDistance / runDistance);
}

}  // namespace gridlash
