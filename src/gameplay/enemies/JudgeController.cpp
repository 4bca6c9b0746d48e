/*
 * Reports the referee's fall as a hostage's death. A ball comes through OnBulletHit, which leaves
 * his object in place; the other deadly causes come through the entity's signal and
 * KillAndDestroyJudge, which removes it. Both share KillJudge.
 */
#include "gameplay/enemies/JudgeController.h"

#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"

namespace gridlash {

void JudgeController::Describe(Type<JudgeController>& type) {
    type.Needs<NPCEntity>();
    type.Required("animator", &JudgeController::animator);
    type.Operation("OnBulletHit", &JudgeController::OnBulletHit);
    type.Operation("KillJudge", &JudgeController::KillJudge);
    type.Operation("KillAndDestroyJudge", &JudgeController::KillAndDestroyJudge);
}

void JudgeController::OnCreate() {
    entity = &Require<NPCEntity>();
    entity->OnDeadlyCollision.Add({this, &JudgeController::KillAndDestroyJudge});
}

void JudgeController::OnBulletHit(const Collider& ball) {
    // His object outlives the first hit, so more balls can arrive; they are neither destroyed nor
    // reported. CreateRagdoll below is what makes IsDead true.
    if (entity->IsDead()) return;
    ball.Owner().Destroy();
    animator->SetTrigger("BallHit");
    entity->CreateRagdoll(*ball.Body());
    KillJudge();
    GameActions::OnJudgeHitWithBall();
}

void JudgeController::KillJudge() {
    GameActions::OnHostageDie.Rise();
    AudioController::instance()->Play("snd_death_hostage");
}

void JudgeController::KillAndDestroyJudge(DeathCause /*cause*/) {
    KillJudge();
    Owner().Destroy();
}

}  // namespace gridlash
