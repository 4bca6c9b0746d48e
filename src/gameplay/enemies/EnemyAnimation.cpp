/*
 * Counts a random delay down each frame, then sets one of the animator's triggers and draws the
 * next delay.
 */
#include "gameplay/enemies/EnemyAnimation.h"

#include "engine/core/Random.h"

namespace gridlash {

void EnemyAnimation::Describe(Type<EnemyAnimation>& type) {
    type.Required("animator", &EnemyAnimation::animator);
    type.Field("animationDelayMinMax", &EnemyAnimation::animationDelayMinMax);
    type.Field("animationTriggerNames", &EnemyAnimation::animationTriggerNames);
    type.State("timer", &EnemyAnimation::timer);
    type.State("currentStateIndex", &EnemyAnimation::currentStateIndex);
}

void EnemyAnimation::OnStart() {
    // Without this the timer would start at 0 and go off in the first frame.
    DrawDelay();
}

void EnemyAnimation::OnFrame() {
    timer -= Time::Delta();
    if (timer > 0 || animationTriggerNames.empty()) return;

    const int count = static_cast<int>(animationTriggerNames.size());
    const int drawn = Random().Index(count);
    // A repeated draw moves on to the next name, wrapping round: with three names, drawing 2 after
    // 2 gives (2 + 1) % 3 = 0. A single name stays at 0.
    currentStateIndex = drawn == currentStateIndex ? (drawn + 1) % count : drawn;
    animator->SetTrigger(animationTriggerNames[currentStateIndex]);
    DrawDelay();
}

void EnemyAnimation::DrawDelay() {
    timer = Random().Range(animationDelayMinMax.x, animationDelayMinMax.y);
}

}  // namespace gridlash
