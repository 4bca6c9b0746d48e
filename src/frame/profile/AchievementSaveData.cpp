/*
 * Keeps the progress on one achievement as a value, a goal and a date held as text. Changing the
 * value does not touch the date; that takes a separate call to `UpdateProgressDate`, and
 * `ChangedAfter` reads the result.
 */
#include "frame/profile/AchievementSaveData.h"

namespace gridlash {

void AchievementSaveData::Describe(Type<AchievementSaveData>& type) {
    type.Field("GPGSName", &AchievementSaveData::GPGSName);
    type.Field("GPGSId", &AchievementSaveData::GPGSId);
    type.Field("revealed", &AchievementSaveData::revealed);
    type.Field("completionValue", &AchievementSaveData::completionValue);
    type.Field("valueNeededToUnlock", &AchievementSaveData::valueNeededToUnlock);
    type.Field("isRewardClaimed", &AchievementSaveData::isRewardClaimed);
    type.Field("coinsReward", &AchievementSaveData::coinsReward);
    type.Field("lastSaved", &AchievementSaveData::lastSaved);
}

AchievementSaveData::AchievementSaveData(std::string name, std::string id, float valueToUnlock,
                                         std::chrono::sys_seconds time)
    : GPGSName(std::move(name)),
      GPGSId(std::move(id)),
      valueNeededToUnlock(valueToUnlock),
      lastSaved(Calendar::FormatUtc(time)) {}

// Past the first test the value is below the goal, so a value above 0 means a goal above 0 and the
// division is never by zero. 150 of 100 gives 100, and -5 of 100 gives 0.
float AchievementSaveData::CompletionPercent() const {
    constexpr float full = 100;
    if (isUnlocked()) return full;
    // Multiplied first, so that 29 of 100 is not a hair under 29%.
    return completionValue > 0 ? completionValue * full / valueNeededToUnlock : 0;
}

void AchievementSaveData::UpdateProgressDate() {
    lastSaved = Calendar::FormatUtc(Calendar::UtcNow());
}

// Strictly later: a change at exactly `time` does not count.
bool AchievementSaveData::ChangedAfter(std::chrono::sys_seconds time) const {
    const auto changed = Calendar::ParseUtc(lastSaved);
    return changed && *changed > time;
}

// The goal, the claimed reward and the date stay as they were.
void AchievementSaveData::Reset() {
    completionValue = 0;
    revealed = false;
}

}  // namespace gridlash
