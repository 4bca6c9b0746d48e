#pragma once

#include <string>

#include "engine/core/Type.h"

namespace gridlash {

/// The player's progress on one achievement.
struct AchievementSaveData {
    static void Describe(Type<AchievementSaveData>& type);

    std::string GPGSName;
    /// The achievement's id on the cloud game service, and this record's key.
    std::string GPGSId;
    bool revealed = false;
    float completionValue = 0;
    float valueNeededToUnlock = 0;
    bool isRewardClaimed = false;
    /// Stays 0: the definition says what is paid.
    int coinsReward = 0;
    /// When the record last changed, in UTC.
    std::string lastSaved;
};

}  // namespace gridlash
