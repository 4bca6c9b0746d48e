/*
 * Registers the fields of a chest and of the shelf, and puts new chests on the shelf.
 */
#include "frame/profile/LootBoxesInInventory.h"

namespace gridlash {

void LootBoxInInventory::Describe(Type<LootBoxInInventory>& type) {
    type.Field("slotId", &LootBoxInInventory::slotId);
    type.Field("state", &LootBoxInInventory::state);
    type.Field("lootBoxType", &LootBoxInInventory::lootBoxType);
    type.Field("openingsCountWhenClickedToUnbox", &LootBoxInInventory::openingsCountWhenClickedToUnbox);
    type.Field("unboxingBeginTime", &LootBoxInInventory::unboxingBeginTime);
}

void LootBoxesInInventory::Describe(Type<LootBoxesInInventory>& type) {
    type.Field("lootBoxes", &LootBoxesInInventory::lootBoxes);
}

// The shelf gets its own copy, so later changes to `lootBox` do not reach it. Adding at the end is
// what keeps the oldest first.
void LootBoxesInInventory::AddLootBoxToInventory(const LootBoxInInventory& lootBox) {
    lootBoxes.push_back(std::make_shared<LootBoxInInventory>(lootBox));
}

}  // namespace gridlash
