#include "collections/achievements/AchievementsSaveLoadService.h"

#include "frame/profile/UserPreferences.h"

namespace gridlash {

void AchievementsSaveLoadService::Save(const AchievementRecords& records) {
    UserPreferences::instance()->playerData.achievements = records;
    UserPreferences::instance()->Save();
}

void AchievementsSaveLoadService::Load(AchievementRecords& records) {
    records = UserPreferences::instance()->playerData.achievements;
}

}  // namespace gridlash
