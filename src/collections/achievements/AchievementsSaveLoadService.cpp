/*
 * Copies lists of shared pointers to and from the profile, so the manager and the profile hold the
 * same record objects.
 */
#include "collections/achievements/AchievementsSaveLoadService.h"

#include "frame/profile/UserPreferences.h"

namespace gridlash {

void AchievementsSaveLoadService::Save(const AchievementRecords& records) {
    Profile().achievements = records;
    UserPreferences::instance()->Save();
}

void AchievementsSaveLoadService::Load(AchievementRecords& records) {
    records = Profile().achievements;
}

}  // namespace gridlash
