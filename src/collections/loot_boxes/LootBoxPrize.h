#pragma once

#include "collections/loot_boxes/LootBoxInfo.h"

namespace gridlash {

struct SkinData;

/// What a chest gave the player, as the drop pop-up shows it.
struct LootBoxPrize {
    /// Coins given in place of a skin are shown as coins.
    ItemInfo item;
    /// For a skin prize.
    SkinData* skin = nullptr;
};

/// Credits a drawn prize to the profile, without saving it. A skin prize is a skin that the player lacks, the
/// rarer kinds among the dearer skins; with none left, and for the kinds that the game has nothing for, the
/// prize's `alternativePrize` is paid in coins.
LootBoxPrize CreditPrize(const ItemInfo& drawn);

}  // namespace gridlash
