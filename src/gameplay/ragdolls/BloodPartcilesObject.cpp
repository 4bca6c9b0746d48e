/*
 * Picks one splash template at random from the asset's list, leaving its creation to the caller,
 * such as EnemyWound.
 */
#include "gameplay/ragdolls/BloodPartcilesObject.h"

#include "frame/utilities/ListExtension.h"

namespace gridlash {

void BloodPartcilesObject::Describe(Type<BloodPartcilesObject>& type) {
    type.Field("partciles", &BloodPartcilesObject::partciles);
}

Template BloodPartcilesObject::GetRandomPrefab() const {
    return ListExtension::GetRandom(partciles);
}

}  // namespace gridlash
