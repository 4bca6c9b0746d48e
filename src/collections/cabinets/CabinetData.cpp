/*
 * Registers a cabinet's fields by name and declares a slot count from 1 to 10; the lower end
 * matters because the progress bar divides by that count.
 */
#include "collections/cabinets/CabinetData.h"

namespace gridlash {
namespace {

/// What the big cabinet has room for.
constexpr double mostTrophySlots = 10;

}  // namespace

void CabinetData::Describe(Type<CabinetData>& type) {
    type.Field("saveData", &CabinetData::saveData);
    type.Field("trophiesSlotCount", &CabinetData::trophiesSlotCount, Range{1, mostTrophySlots});
    type.Field("rewardSkinId", &CabinetData::rewardSkinId);
    type.Field("rewardNameSection", &CabinetData::rewardNameSection);
    type.Field("cabinetType", &CabinetData::cabinetType);
    type.Field("cabinetName", &CabinetData::cabinetName);
}

}  // namespace gridlash
