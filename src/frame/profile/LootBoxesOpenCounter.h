#pragma once

#include "frame/profile/LootBoxesInInventory.h"

namespace gridlash {

/// How many chests of one rarity the player has opened.
struct LootBoxOpenCounter {
    static void Describe(Type<LootBoxOpenCounter>& type);

    LootBoxType lootBoxType{};
    std::uint32_t openCount = 0;
};

/// The counters of all rarities opened so far.
struct LootBoxesOpenCounter {
    static void Describe(Type<LootBoxesOpenCounter>& type);

    std::uint32_t GetOpeningsCounter(LootBoxType type) const;
    void AddOpeningToCounter(LootBoxType type);

    std::vector<LootBoxOpenCounter> openingCounters;
};

}  // namespace gridlash
