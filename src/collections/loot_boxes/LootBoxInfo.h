#pragma once

#include <cstdint>
#include <vector>

#include "frame/profile/LootBoxesInInventory.h"

namespace gridlash {

enum class ItemType {
    XP = 1,
    MONEY,
    DIAMONDS,
    CARD_SKIN_NORMAL,
    CARD_SKIN_SPECIAL,
    CARD_SKIN_LEGENDARY,
    RANDOM_SKIN_NORMAL,
    RANDOM_SKIN_SPECIAL,
    RANDOM_SKIN_LEGENDARY,
    CONST_SKIN,
};

/// One of the prizes that a chest may hold.
struct ItemInfo {
    static void Describe(Type<ItemInfo>& type);

    ItemType itemType = ItemType::MONEY;
    /// Out of `LootBoxInfo::fullChance`.
    int chanceToDrop = 0;
    /// How many coins or gems.
    int value = 0;
    /// Coins given instead when the prize cannot be: a skin prize for a player who has every skin.
    int alternativePrize = 0;
};

/// What unboxing takes for a player who has opened from `min` to `max` such chests.
struct LootBoxUnboxingRange {
    static void Describe(Type<LootBoxUnboxingRange>& type);

    int min = 0;
    int max = 0;
    /// Seconds.
    int timeToOpen = 0;
    /// Coins to skip the whole wait.
    int openPrice = 0;
};

/// The definition of one rarity of chest. Past its last range, that range goes on applying.
struct LootBoxInfo {
    static constexpr int fullChance = 10000;

    static void Describe(Type<LootBoxInfo>& type);

    /// The prize for a roll from 0 to `fullChance`; none when the chances do not reach that far.
    const ItemInfo* GetRandomItemInLootBox(int value) const;

    float GetTimeToOpenBox(std::uint32_t howManyOpenedBeforeSuccesfully) const;
    int GetMoneyOpenPrice(std::uint32_t howManyOpenedBeforeSuccesfully) const;

    /// The price falls with the wait that is left, except past the last range.
    int GetMoneyOpenPriceReducedByTime(std::uint32_t howManyOpenedBeforeSuccesfully, int secondsLeft) const;

    LootBoxType type = LootBoxType::COMMON;
    /// -1 until a designer has set it.
    int moneyBuyPrice = -1;
    std::vector<ItemInfo> itemsInfo;
    /// Never empty in a definition that the loader has accepted.
    std::vector<LootBoxUnboxingRange> unboxingRanges;
    /// Which lists an editor shows unfolded.
    bool ShowPrizes = false;
    bool ShowRanges = false;

private:
    const LootBoxUnboxingRange* CoveringRange(std::int64_t openings) const;
    const LootBoxUnboxingRange& RangeFor(std::int64_t openings) const;
};

}  // namespace gridlash
