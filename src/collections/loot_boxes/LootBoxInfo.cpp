/*
 * Answers what a chest holds, how long it takes to open and what skipping the wait costs. Prizes
 * are drawn by running through their chances in list order, while times and prices come from the
 * range that covers the player's count of earlier openings. The price and time lookups need at
 * least one range, because they fall back to the last.
 */
#include "collections/loot_boxes/LootBoxInfo.h"

#include <cmath>

#include "engine/core/Saturating.h"

namespace gridlash {

void ItemInfo::Describe(Type<ItemInfo>& type) {
    type.Field("chanceToDrop", &ItemInfo::chanceToDrop);
    type.Field("itemType", &ItemInfo::itemType);
    type.Field("alternativePrize", &ItemInfo::alternativePrize);
    type.Field("value", &ItemInfo::value);
}

void LootBoxUnboxingRange::Describe(Type<LootBoxUnboxingRange>& type) {
    type.Field("min", &LootBoxUnboxingRange::min);
    type.Field("max", &LootBoxUnboxingRange::max);
    type.Field("timeToOpen", &LootBoxUnboxingRange::timeToOpen);
    type.Field("openPrice", &LootBoxUnboxingRange::openPrice);
}

void LootBoxInfo::Describe(Type<LootBoxInfo>& type) {
    type.Field("type", &LootBoxInfo::type);
    type.Field("moneyBuyPrice", &LootBoxInfo::moneyBuyPrice);
    type.Field("itemsInfo", &LootBoxInfo::itemsInfo);
    type.Field("unboxingRanges", &LootBoxInfo::unboxingRanges);
    type.Field("ShowPrizes", &LootBoxInfo::ShowPrizes);
    type.Field("ShowRanges", &LootBoxInfo::ShowRanges);
}

// Adds up the chances until they reach the roll. With chances 7000, 2500 and 500, a roll of 7000
// takes the first prize, 7001 the second and 9501 the third.
const ItemInfo* LootBoxInfo::GetRandomItemInLootBox(int value) const {
    if (itemsInfo.empty()) return nullptr;
    // Rolls at or beyond either end take the first or last prize, whatever its own chance.
    if (value <= 0) return &itemsInfo.front();
    if (value >= fullChance) return &itemsInfo.back();

    // Wider than the chances themselves, so that adding large ones does not overflow.
    std::int64_t reached = 0;
    for (const ItemInfo& item : itemsInfo) {
        reached += item.chanceToDrop;
        if (reached >= value) return &item;
    }
    return nullptr;
}

float LootBoxInfo::GetTimeToOpenBox(std::uint32_t howManyOpenedBeforeSuccesfully) const {
    return static_cast<float>(RangeFor(howManyOpenedBeforeSuccesfully).timeToOpen);
}

int LootBoxInfo::GetMoneyOpenPrice(std::uint32_t howManyOpenedBeforeSuccesfully) const {
    return RangeFor(howManyOpenedBeforeSuccesfully).openPrice;
}

int LootBoxInfo::GetMoneyOpenPriceReducedByTime(std::uint32_t howManyOpenedBeforeSuccesfully,
                                                int secondsLeft) const {
    // Asks for the covering range itself, since a count outside the ranges pays the last range's
    // full price, however little time is left.
    const LootBoxUnboxingRange* range = CoveringRange(howManyOpenedBeforeSuccesfully);
    if (!range) return unboxingRanges.back().openPrice;
    // No wait means nothing to skip, and the division below needs a total above zero.
    if (range->timeToOpen <= 0) return 0;

    // Divided as floats, because whole numbers would drop the share to 0. With 900 of 3600 seconds
    // left and a price of 10, the result is 2.5, rounded to 2.
    const float shareLeft = static_cast<float>(secondsLeft) / static_cast<float>(range->timeToOpen);
    // Halves go to the even neighbour.
    return SaturatingAdd(0, std::llrint(shareLeft * static_cast<float>(range->openPrice)));
}

const LootBoxUnboxingRange* LootBoxInfo::CoveringRange(std::int64_t openings) const {
    // Both bounds belong to the range, and where ranges overlap the earlier one wins.
    for (const LootBoxUnboxingRange& range : unboxingRanges) {
        if (range.min <= openings && openings <= range.max) return &range;
    }
    return nullptr;
}

const LootBoxUnboxingRange& LootBoxInfo::RangeFor(std::int64_t openings) const {
    const LootBoxUnboxingRange* range = CoveringRange(openings);
    return range ? *range : unboxingRanges.back();
}

}  // namespace gridlash
