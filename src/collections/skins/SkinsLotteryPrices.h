#pragma once

#include <vector>

#include "frame/profile/SkinKeyValuePair.h"

namespace gridlash {

/// One part type's ladder of prices: each skin owned moves the next draw a step up.
struct SkinTypePrices {
    static void Describe(Type<SkinTypePrices>& type);

    SkinPartType skinPartType = SkinPartType::Body;
    std::vector<int> prices;
};

/// The price table of the skin lottery.
struct SkinsLotteryPrices {
    static void Describe(Type<SkinsLotteryPrices>& type);

    /// A part type without prices is a ContentError.
    const std::vector<int>& GetPricesForType(SkinPartType skinPartType) const;

    std::vector<SkinTypePrices> skinsLotteryPrices;
};

}  // namespace gridlash
