/*
 * Looks up the lottery's price ladder for a part type, taking the first entry that matches. The
 * ladder returned is never empty, so its first step can be read without a check; it is a reference
 * into the table, good only while the table stays unchanged.
 */
#include "collections/skins/SkinsLotteryPrices.h"

#include <algorithm>

namespace gridlash {

void SkinTypePrices::Describe(Type<SkinTypePrices>& type) {
    type.Field("skinPartType", &SkinTypePrices::skinPartType);
    type.Field("prices", &SkinTypePrices::prices);
}

void SkinsLotteryPrices::Describe(Type<SkinsLotteryPrices>& type) {
    type.Field("skinsLotteryPrices", &SkinsLotteryPrices::skinsLotteryPrices);
}

const std::vector<int>& SkinsLotteryPrices::GetPricesForType(SkinPartType skinPartType) const {
    const auto found = std::ranges::find(skinsLotteryPrices, skinPartType, &SkinTypePrices::skinPartType);
    if (found == skinsLotteryPrices.end() || found->prices.empty()) {
        throw ContentError("the skin lottery has no prices for {}", NameOf(skinPartType));
    }
    return found->prices;
}

}  // namespace gridlash
