/*
 * Works out a set's price and ownership from its skins each time it is asked.
 */
#include "collections/skins/SetData.h"

#include <algorithm>

#include "collections/skins/SkinsManager.h"

namespace gridlash {

int SetData::GetActualPrice() const {
    const auto [owned, all] = GetUnlockedData();
    // With prices {500, 300} and one of three skins owned, the price is 300; with two owned it is
    // 0.
    return all > 0 && owned < std::ssize(prices) ? prices[owned] : 0;
}

std::pair<int, int> SetData::GetUnlockedData() const {
    return {std::ranges::count(skinsData, true, &SkinData::isUnlocked), skinsData.size()};
}

bool SetData::IsUnlocked() const {
    return std::ranges::all_of(skinsData, &SkinData::isUnlocked);
}

bool SetData::IsEquipped() const {
    return std::ranges::all_of(
        skinsData, [](const SkinData* skin) { return SkinsManager::instance()->IsEquipped(*skin); });
}

}  // namespace gridlash
