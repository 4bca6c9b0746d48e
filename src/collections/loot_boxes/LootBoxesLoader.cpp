/*
 * Loads one definition asset for each of three rarities and keeps those that pass validation. A
 * definition that cannot be read or has unusable ranges is logged and left out, and the loop goes
 * on with the next, so the result may be shorter than three or empty. Faults in the prize table
 * are logged only.
 */
#include "collections/loot_boxes/LootBoxesLoader.h"

#include <optional>

#include "collections/skins/SkinsManager.h"
#include "engine/core/Asset.h"

namespace gridlash {
namespace {

std::optional<LootBoxInfo> ReadDefinition(LootBoxType type) {
    try {
        return *Asset<LootBoxInfo>::Load(fmt::format("LOOTBOX_{}", NameOf(type)));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

// The ranges must start at 0 and follow each other without gap or overlap, in the order listed.
// The emptiness test comes first because front() needs an element.
bool CheckRanges(const std::vector<LootBoxUnboxingRange>& ranges) {
    if (ranges.empty() || ranges.front().min != 0) {
        Log::Error("RANGE_1 must have min == 0");
        return false;
    }
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        if (ranges[index].max < ranges[index].min) {
            Log::Error("RANGE_{} min > max", index + 1);
            return false;
        }
    }
    for (std::size_t index = 1; index < ranges.size(); ++index) {
        // Ranges 0 to 4 and 5 to 9 pass, as 4 + 1 is 5; a second range from 6 fails. The sum is 64
        // bits wide, so a `max` at the limit of int does not overflow.
        if (std::int64_t{ranges[index - 1].max} + 1 != ranges[index].min) {
            Log::Error("RANGE_{} and RANGE_{} dont have overlap values", index, index + 1);
            return false;
        }
    }
    return true;
}

/// A faulty prize table is reported, but does not disqualify its chest.
void ReportPrizeFaults(const LootBoxInfo& info) {
    if (info.itemsInfo.empty()) Log::Error("{} itemsInfo.Count == -1", NameOf(info.type));

    double chances = 0;
    for (const ItemInfo& item : info.itemsInfo) chances += item.chanceToDrop;
    if (chances != LootBoxInfo::fullChance) {
        const double percent = 100 * chances / LootBoxInfo::fullChance;
        Log::Error("{} all items in this box have more or less than 100% ({:g}%)", NameOf(info.type),
                   percent);
    }
}

bool Validate(const LootBoxInfo& info) {
    if (info.moneyBuyPrice == -1) {
        Log::Error("{} moneyBuyPrice == -1", NameOf(info.type));
        return false;
    }
    if (!CheckRanges(info.unboxingRanges)) return false;
    ReportPrizeFaults(info);
    return true;
}

}  // namespace

std::vector<LootBoxInfo> LootBoxesLoader::LoadInfoAboutBoxes() const {
    std::vector<LootBoxInfo> definitions;
    for (const LootBoxType type : {LootBoxType::COMMON, LootBoxType::EPIC, LootBoxType::LEGENDARY}) {
        const std::optional<LootBoxInfo> info = ReadDefinition(type);
        // `info` is tested first, so a failed read is never dereferenced.
        if (info && Validate(*info)) {
            definitions.push_back(*info);
        } else {
            Log::Error("Can't load info about lootBox {}", NameOf(type));
        }
    }
    return definitions;
}

bool LootBoxesLoader::IsValidSkinPrize(ItemType itemType, std::string_view skinName) const {
    // A loader built without a SkinsManager accepts no named skin.
    if (itemType == ItemType::CONST_SKIN) return skinsManager && skinsManager->SkinExists(skinName);
    // This relies on the random skin kinds being consecutive in ItemType.
    return itemType >= ItemType::RANDOM_SKIN_NORMAL && itemType <= ItemType::RANDOM_SKIN_LEGENDARY;
}

}  // namespace gridlash
