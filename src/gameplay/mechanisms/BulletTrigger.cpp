/*
 * Invokes the configured calls when an object on the bullet layer enters, and retires a one-time
 * zone after its first firing.
 */
#include "gameplay/mechanisms/BulletTrigger.h"

#include "engine/physics/Collider.h"
#include "frame/core/GameData.h"

namespace gridlash {

void BulletTrigger::Describe(Type<BulletTrigger>& type) {
    type.Field("oneTimeUse", &BulletTrigger::oneTimeUse);
    type.Field("onTriggerActive", &BulletTrigger::onTriggerActive);
    type.Field("armedView", &BulletTrigger::armedView);
}

void BulletTrigger::OnTriggerEnter(Collider& other) {
    if (spent || other.Owner().Layer() != GameData::BULLET_LAYER()) return;
    onTriggerActive.Invoke(other.Owner());
    if (!oneTimeUse) return;
    // From here on further entries are refused at the top, whatever becomes of the component.
    spent = true;
    if (armedView) armedView->SetActive(false);
    Remove();
}

}  // namespace gridlash
