#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/NPCEntity.h"

namespace gridlash {

/// The referee: the level is lost when he goes down.
class JudgeController : public Component {
public:
    static void Describe(Type<JudgeController>& type);

    /// His object stays, for the animation that follows.
    void OnBulletHit(const Collider& ball);

    void KillJudge();
    void KillAndDestroyJudge(DeathCause cause);

private:
    void OnCreate() override;

    Handle<Animator> animator;
    Handle<NPCEntity> entity;
};

}  // namespace gridlash
