/*
 * Passes balls that enter the trigger on to the listeners, reporting a headshot first where it
 * applies.
 */
#include "gameplay/enemies/EnemyTriggerCollider.h"

#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"

namespace gridlash {

void EnemyTriggerCollider::Describe(Type<EnemyTriggerCollider>& type) {
    type.Field("OnBulletHitEnemyTrigger", &EnemyTriggerCollider::OnBulletHitEnemyTrigger);
    type.Field("headshotCollider", &EnemyTriggerCollider::headshotCollider);
    type.State("gotShot", &EnemyTriggerCollider::gotShot);
}

void EnemyTriggerCollider::OnTriggerEnter(Collider& other) {
    // Without a head collider the flag is cleared on every entry, so each ball gets through.
    if (!headshotCollider) gotShot = false;
    if (gotShot || other.Owner().Layer() != GameData::BULLET_LAYER()) return;

    // Compares bounding boxes at the moment of entry, not exact shapes.
    if (headshotCollider && headshotCollider->Bounds().Overlaps(other.Bounds()))
        GameActions::OnEnemyHeadshot();
    OnBulletHitEnemyTrigger.Invoke(other);
    gotShot = true;
}

}  // namespace gridlash
