/*
 * Counts opened chests in a list with one entry for each rarity. Both methods look for the first
 * entry of the rarity: reading finds 0 when there is none, and the first opening adds it.
 */
#include "frame/profile/LootBoxesOpenCounter.h"

#include <algorithm>

#include "engine/core/Saturating.h"

namespace gridlash {

void LootBoxOpenCounter::Describe(Type<LootBoxOpenCounter>& type) {
    type.Field("lootBoxType", &LootBoxOpenCounter::lootBoxType);
    type.Field("openCount", &LootBoxOpenCounter::openCount);
}

void LootBoxesOpenCounter::Describe(Type<LootBoxesOpenCounter>& type) {
    type.Field("openingCounters", &LootBoxesOpenCounter::openingCounters);
}

std::uint32_t LootBoxesOpenCounter::GetOpeningsCounter(LootBoxType type) const {
    const auto counter = std::ranges::find(openingCounters, type, &LootBoxOpenCounter::lootBoxType);
    return counter == openingCounters.end() ? 0 : counter->openCount;
}

void LootBoxesOpenCounter::AddOpeningToCounter(LootBoxType type) {
    const auto counter = std::ranges::find(openingCounters, type, &LootBoxOpenCounter::lootBoxType);
    if (counter == openingCounters.end()) {
        // Starts at 1, since this opening already counts. A second chest of the same rarity takes
        // the other branch and makes it 2.
        openingCounters.push_back({type, 1});
    } else {
        // Saturating, so that a full counter does not wrap round to 0.
        SaturatingIncrement(counter->openCount);
    }
}

}  // namespace gridlash
