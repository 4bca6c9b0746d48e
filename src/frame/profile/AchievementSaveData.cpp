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

}  // namespace gridlash
