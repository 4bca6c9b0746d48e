#include "collections/cabinets/CabinetData.h"

namespace gridlash {

void CabinetData::Describe(Type<CabinetData>& type) {
    type.Field("saveData", &CabinetData::saveData);
    type.Field("trophiesSlotCount", &CabinetData::trophiesSlotCount);
    type.Field("rewardSkinId", &CabinetData::rewardSkinId);
    type.Field("rewardNameSection", &CabinetData::rewardNameSection);
    type.Field("cabinetType", &CabinetData::cabinetType);
    type.Field("cabinetName", &CabinetData::cabinetName);
}

}  // namespace gridlash
