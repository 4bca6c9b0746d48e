#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Type.h"

namespace gridlash {

/// The numbers of both enumerations are stored in the profile.
enum class LootBoxType { COMMON = 1, EPIC = 2, LEGENDARY = 3 };
enum class LootBoxInInventoryState { TimeLocked = 0, TimeUnboxing = 1, ReadyToOpen = 2 };

/// One chest on the player's shelf.
struct LootBoxInInventory {
    static void Describe(Type<LootBoxInInventory>& type);

    LootBoxInInventory() = default;
    LootBoxInInventory(int slotId, LootBoxType lootBoxType) : slotId(slotId), lootBoxType(lootBoxType) {}

    /// Seconds and coins; 0 for a rarity without a definition. Both are in LootBoxesManager.cpp, with the
    /// definitions that they read.
    int GetTimeToOpenLootBox() const;
    int GetOpenPrice() const;

    int slotId = 0;
    LootBoxInInventoryState state = LootBoxInInventoryState::TimeLocked;
    LootBoxType lootBoxType{};
    std::uint32_t openingsCountWhenClickedToUnbox = 0;
    /// Local time in ticks of 100 ns, counted from the year 1.
    std::int64_t unboxingBeginTime = 0;
};

/// The player's chests, oldest first.
struct LootBoxesInInventory {
    static void Describe(Type<LootBoxesInInventory>& type);

    void AddLootBoxToInventory(const LootBoxInInventory& lootBox);

    std::vector<std::shared_ptr<LootBoxInInventory>> lootBoxes;
};

}  // namespace gridlash
