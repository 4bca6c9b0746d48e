/*
 * Fills the shelf with the player's chests once the server time request has been answered. The
 * reply's success flag runs through Initialize, which tidies the profile's list, copies it,
 * creates a controller for each usable chest and then picks the look of the shelf. The copied list
 * shares its chest objects with the profile, so both see the same state.
 */
#include "collections/loot_boxes/LootBoxSlotsManager.h"

#include <set>

#include "collections/loot_boxes/LootBoxController.h"
#include "collections/loot_boxes/LootBoxesManager.h"

namespace gridlash {
namespace {

constexpr Vec2 noticeAboveChests{-193, 246};
constexpr Vec2 noticeOnEmptyShelf{0, 120};

// An enum can hold a number that none of its names stand for, so the state is compared with the
// three that the shelf handles.
bool IsKnown(LootBoxInInventoryState state) {
    using enum LootBoxInInventoryState;
    return state == TimeLocked || state == TimeUnboxing || state == ReadyToOpen;
}

}  // namespace

void LootBoxSlotsManager::Describe(Type<LootBoxSlotsManager>& type) {
    type.Field("normalShelf", &LootBoxSlotsManager::normalShelf);
    type.Field("lockedShelf", &LootBoxSlotsManager::lockedShelf);
    type.Required("shelfImage", &LootBoxSlotsManager::shelfImage);
    type.Required("noInternetPanel", &LootBoxSlotsManager::noInternetPanel);
    type.Field("slots", &LootBoxSlotsManager::slots);
    type.Required("lootBoxPrefab", &LootBoxSlotsManager::lootBoxPrefab);
    type.State("lootBoxesInInventory", &LootBoxSlotsManager::lootBoxesInInventory);
    type.Operation("Initialize", &LootBoxSlotsManager::Initialize);
}

void LootBoxSlotsManager::OnCreate() {
    if (LootBoxesManager::ServerAddress().empty()) Owner().SetActive(false);
}

void LootBoxSlotsManager::OnStart() {
    LootBoxesManager::instance()->SendRequestForServerTime(
        {this, &LootBoxSlotsManager::OnServerTimeReceived});
}

// The order matters: duplicates leave the profile before its list is copied, and SetShelfLook
// reads the copy to place the notice.
void LootBoxSlotsManager::Initialize(bool isServerConnection) {
    DropChestsOnTakenSlots();
    lootBoxesInInventory = LootBoxesManager::instance()->GetLootBoxesInInventory();
    for (const auto& lootBox : lootBoxesInInventory) PlaceChest(lootBox, isServerConnection);
    SetShelfLook(isServerConnection);
}

// Nothing puts a second chest on a slot, so one there comes from a damaged profile. Kept, it would take the
// slot once the first is opened: a chest that was never won. The next save leaves it out.
void LootBoxSlotsManager::DropChestsOnTakenSlots() {
    // The set is captured by reference because the algorithm may copy its predicate, and all
    // copies must see the same slots. For slots 1, 2, 1 the third insertion fails, and that chest
    // goes.
    std::set<int> takenSlots;
    std::erase_if(LootBoxesManager::instance()->GetLootBoxesInInventory(),
                  [&takenSlots](const auto& lootBox) {
                      if (takenSlots.insert(lootBox->slotId).second) return false;
                      Log::Warning("Dropping a chest: slot {} holds an earlier one", lootBox->slotId);
                      return true;
                  });
}

// A chest set aside stays in the profile as it is: a later game may know its rarity or state.
void LootBoxSlotsManager::PlaceChest(const std::shared_ptr<LootBoxInInventory>& lootBox,
                                     bool isServerConnection) {
    const int slotId = lootBox->slotId;
    // Slot numbers start at 1 and the vector at 0, so slot 3 is `slots[2]`. The signed size keeps
    // the comparison with an int free of conversions.
    if (slotId < 1 || slotId > std::ssize(slots)) {
        Log::Warning("Skipping a chest: the shelf has no slot {}", slotId);
        return;
    }
    // Without a definition the chest's time and price would both come out as 0.
    if (!LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBox->lootBoxType)) {
        Log::Warning("Skipping a chest: rarity {} has no definition", static_cast<int>(lootBox->lootBoxType));
        return;
    }
    if (!IsKnown(lootBox->state)) {
        Log::Warning("Skipping a chest: its state {} is unknown", static_cast<int>(lootBox->state));
        return;
    }

    auto& chest = lootBoxPrefab.Create<LootBoxController>({.parent = slots[slotId - 1]});
    chest.Owner().SetActive(true);
    chest.InitializeLootBox(lootBox, isServerConnection);
}

void LootBoxSlotsManager::SetShelfLook(bool isServerConnection) {
    shelfImage->sprite = isServerConnection ? normalShelf : lockedShelf;
    noInternetPanel->Owner().SetActive(!isServerConnection);
    // An empty shelf has room for the notice in its middle column; otherwise it moves to the other
    // position.
    noInternetPanel->SetAnchoredPosition(lootBoxesInInventory.empty() ? noticeOnEmptyShelf
                                                                      : noticeAboveChests);
}

}  // namespace gridlash
