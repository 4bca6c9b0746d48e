/*
 * Registers a cabinet's two flags and the ids of its trophies under their stored names.
 */
#include "frame/profile/CabinetSaveData.h"

namespace gridlash {

void CabinetSaveData::Describe(Type<CabinetSaveData>& type) {
    type.Field("isCurrent", &CabinetSaveData::isCurrent);
    type.Field("isCompleted", &CabinetSaveData::isCompleted);
    type.Field("achievementGPGSIds", &CabinetSaveData::achievementGPGSIds);
}

}  // namespace gridlash
