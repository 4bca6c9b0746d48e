#pragma once

#include <utility>
#include <vector>

#include "collections/skins/SkinData.h"

namespace gridlash {

/// Skins that are sold together; the price depends on how many of them are owned already.
struct SetData {
    void AddSkin(const SkinData& skin) { skinsData.push_back(&skin); }

    /// 0 for an empty set, and when `prices` has no entry for the number owned.
    int GetActualPrice() const;

    /// How many are owned, and how many there are.
    std::pair<int, int> GetUnlockedData() const;
    bool IsUnlocked() const;
    bool IsEquipped() const;

    std::vector<int> prices;
    Sprite previewImage;
    std::vector<const SkinData*> skinsData;
};

}  // namespace gridlash
