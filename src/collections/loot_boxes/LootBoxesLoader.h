#pragma once

#include <string_view>
#include <vector>

#include "collections/loot_boxes/LootBoxInfo.h"

namespace gridlash {

class SkinsManager;

/// Reads the chest definitions and logs what is wrong with them.
class LootBoxesLoader {
public:
    explicit LootBoxesLoader(const SkinsManager* skinsManager = nullptr) : skinsManager(skinsManager) {}

    /// The usable ones, commonest first.
    std::vector<LootBoxInfo> LoadInfoAboutBoxes() const;

    /// Whether that is a skin prize which can be given: a random skin, or a named one of the catalogue.
    bool IsValidSkinPrize(ItemType itemType, std::string_view skinName) const;

private:
    const SkinsManager* skinsManager;
};

}  // namespace gridlash
