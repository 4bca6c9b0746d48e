#pragma once

#include <memory>
#include <string>

#include "frame/profile/CabinetSaveData.h"

namespace gridlash {

enum class CabinetType { Default = 0, White = 1, Red = 2, Steel = 3, Wooden = 4 };

/// One trophy cabinet: its size, look and reward, and how far the player has filled it.
struct CabinetData {
    static void Describe(Type<CabinetData>& type);

    int TrophyCount() const { return static_cast<int>(saveData->achievementGPGSIds.size()); }
    bool IsFull() const { return TrophyCount() >= trophiesSlotCount; }
    bool IsCompleted() const { return saveData->isCompleted; }

    /// Shared with the profile.
    std::shared_ptr<CabinetSaveData> saveData = std::make_shared<CabinetSaveData>();
    int trophiesSlotCount = 0;
    std::string rewardSkinId;
    /// This and `cabinetName` are keys of the text tables.
    std::string rewardNameSection;
    CabinetType cabinetType = CabinetType::Default;
    std::string cabinetName;
};

}  // namespace gridlash
