/*
 * Gathers the wounds below its object once, in OnCreate, and passes each call on to all of them in
 * turn. A wound added later is not in the list, and before OnCreate the calls do nothing because
 * the list is empty.
 */
#include "gameplay/ragdolls/WoundsManager.h"

namespace gridlash {

void WoundsManager::Describe(Type<WoundsManager>& type) {
    type.State("wounds", &WoundsManager::wounds);
    type.Operation("EnableWounds", &WoundsManager::EnableWounds);
    type.Operation("DisableWounds", &WoundsManager::DisableWounds);
    type.Operation("SetReactionOnBullet", &WoundsManager::SetReactionOnBullet);
}

void WoundsManager::OnCreate() {
    for (EnemyWound* wound : Owner().GetAllInChildren<EnemyWound>()) wounds.emplace_back(wound);
}

void WoundsManager::EnableWounds(bool withParticles) {
    for (const auto& wound : wounds) wound->EnableWound(withParticles);
}

void WoundsManager::DisableWounds() {
    for (const auto& wound : wounds) wound->DisableWound();
}

void WoundsManager::SetReactionOnBullet(bool react) {
    for (const auto& wound : wounds) wound->reactOnBullet = react;
}

}  // namespace gridlash
