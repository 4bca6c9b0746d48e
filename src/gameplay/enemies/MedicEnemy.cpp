/*
 * Queues each new ragdoll and throws health packs at them one by one. OnFrame starts the throwing
 * animation when canThrow is set and a patient waits; the animation's events then create the pack
 * and allow the next throw. The queue holds handles, so ragdolls that have gone are dropped before
 * use.
 */
#include "gameplay/enemies/MedicEnemy.h"

#include "frame/core/GameActions.h"
#include "gameplay/ragdolls/HealthPack.h"

namespace gridlash {

void MedicEnemy::Describe(Type<MedicEnemy>& type) {
    type.Extends<EnemyController>();
    type.Required("animator", &MedicEnemy::animator);
    type.Required("healthPackSpawnPoint", &MedicEnemy::healthPackSpawnPoint);
    type.Required("healthPackPrefab", &MedicEnemy::healthPackPrefab);
    type.State("canThrow", &MedicEnemy::canThrow);
    type.Operation("OnBulletHitEnemy", &MedicEnemy::OnBulletHitEnemy);
    type.Operation("ThrowHealthPack", &MedicEnemy::ThrowHealthPack);
    type.Operation("ThrowAnimationEnded", &MedicEnemy::ThrowAnimationEnded);
}

void MedicEnemy::OnCreate() {
    EnemyController::OnCreate();
    GameActions::OnRagdollCreated.Add({this, &MedicEnemy::RagdollCreated});
    GameActions::OnLevelWon.Add({this, &MedicEnemy::LevelWon});
}

void MedicEnemy::OnDisable() {
    GameActions::OnRagdollCreated.Remove({this, &MedicEnemy::RagdollCreated});
    GameActions::OnLevelWon.Remove({this, &MedicEnemy::LevelWon});
}

// A throw already under way then finds the queue empty and makes no pack.
void MedicEnemy::LevelWon() {
    GameActions::OnRagdollCreated.Remove({this, &MedicEnemy::RagdollCreated});
    reviveQueue.clear();
}

void MedicEnemy::OnFrame() {
    if (!canThrow || !HasPatient()) return;
    // Cleared at once, or the trigger would be set again in each frame until the animation ends.
    canThrow = false;
    animator->SetTrigger("Throw");
}

void MedicEnemy::ThrowHealthPack() {
    // The patient may have gone between the trigger and this event.
    if (!HasPatient()) return;
    auto& pack =
        healthPackPrefab.Create<HealthPack>({.position = healthPackSpawnPoint->Position(), .rotation = 0});
    pack.Initialize(*reviveQueue.front());
    reviveQueue.pop_front();
}

bool MedicEnemy::HasPatient() {
    // Searches the whole queue, since a ragdoll further back can go before the front one.
    std::erase_if(reviveQueue, [](const auto& ragdoll) { return !ragdoll; });
    return !reviveQueue.empty();
}

}  // namespace gridlash
