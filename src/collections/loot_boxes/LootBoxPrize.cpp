/*
 * Turns a drawn prize into something the profile holds. Coins and gems are added straight away,
 * while a skin kind is mapped to a price band, a lacking skin is picked from it and SkinsManager
 * unlocks that skin. Prizes that neither path settles end in the coin payment at the bottom.
 */
#include "collections/loot_boxes/LootBoxPrize.h"

#include <limits>
#include <optional>
#include <vector>

#include "collections/skins/SkinsManager.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/utilities/ListExtension.h"

namespace gridlash {
namespace {

/// Coins from which a skin counts as special, and as legendary.
constexpr int specialSkinPrice = 800;
constexpr int legendarySkinPrice = 1400;

// The lower bound belongs to the band and the upper one does not, so neighbouring bands share no
// price: 799 is normal, 800 special, 1400 legendary.
struct PriceBand {
    int from = 0;
    int below = 0;
};

std::optional<PriceBand> SkinBandOf(ItemType type) {
    switch (type) {
        case ItemType::CARD_SKIN_NORMAL:
        case ItemType::RANDOM_SKIN_NORMAL:
            return PriceBand{0, specialSkinPrice};
        case ItemType::CARD_SKIN_SPECIAL:
        case ItemType::RANDOM_SKIN_SPECIAL:
            return PriceBand{specialSkinPrice, legendarySkinPrice};
        case ItemType::CARD_SKIN_LEGENDARY:
        case ItemType::RANDOM_SKIN_LEGENDARY:
            return PriceBand{legendarySkinPrice, std::numeric_limits<int>::max()};
        // CONST_SKIN lands here too, so it is paid in coins.
        default:
            return std::nullopt;
    }
}

/// One that the player lacks, preferably from the band; none when the player has them all.
SkinData* DrawSkin(PriceBand band) {
    std::vector<SkinData*> lacking;
    std::vector<SkinData*> inBand;
    for (SkinData* skin : SkinsManager::instance()->skins) {
        if (skin->isUnlocked || skin->isDefault || skin->isAchievementReward) continue;
        lacking.push_back(skin);
        if (skin->price >= band.from && skin->price < band.below) inBand.push_back(skin);
    }
    // The band is a preference: with no lacking skin priced 800 to 1399, a special prize draws
    // from every skin in `lacking`.
    return ListExtension::GetRandom(inBand.empty() ? lacking : inBand);
}

}  // namespace

LootBoxPrize CreditPrize(const ItemInfo& drawn) {
    switch (drawn.itemType) {
        case ItemType::MONEY:
            PlayerCurrency::AddMoney(drawn.value);
            return {drawn};
        case ItemType::DIAMONDS:
            PlayerCurrency::AddGems(drawn.value);
            return {drawn};
        default:
            break;
    }
    if (const std::optional<PriceBand> band = SkinBandOf(drawn.itemType)) {
        if (SkinData* skin = DrawSkin(*band)) {
            SkinsManager::instance()->UnlockSkin(*skin, false);
            return {drawn, skin};
        }
    }
    // The result carries these coins and no skin, so with an `alternativePrize` of 300 the caller
    // sees MONEY 300.
    const ItemInfo coins{.itemType = ItemType::MONEY, .value = drawn.alternativePrize};
    PlayerCurrency::AddMoney(coins.value);
    return {coins};
}

}  // namespace gridlash
