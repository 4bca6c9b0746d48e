#pragma once

#include <string>

#include "engine/core/Type.h"
#include "platform/Calendar.h"

namespace gridlash {

/// The player's progress on one achievement.
struct AchievementSaveData {
    static void Describe(Type<AchievementSaveData>& type);

    AchievementSaveData() = default;
    AchievementSaveData(std::string name, std::string id, float valueToUnlock,
                        std::chrono::sys_seconds time = Calendar::UtcNow());

    bool isUnlocked() const { return completionValue >= valueNeededToUnlock; }
    bool IsUnlocked() const { return isUnlocked(); }
    /// From 0 to 100.
    float CompletionPercent() const;

    void UpdateProgressDate();
    /// A date that cannot be read counts as the oldest there is.
    bool ChangedAfter(std::chrono::sys_seconds time) const;

    void Unlock() { completionValue = valueNeededToUnlock; }
    void Reset();

    std::string GPGSName;
    /// The achievement's id on the cloud game service, and this record's key.
    std::string GPGSId;
    bool revealed = false;
    float completionValue = 0;
    float valueNeededToUnlock = 0;
    bool isRewardClaimed = false;
    /// Stays 0: the definition says what is paid.
    int coinsReward = 0;
    /// When the record last changed, in ISO 8601 UTC.
    std::string lastSaved;
};

}  // namespace gridlash
