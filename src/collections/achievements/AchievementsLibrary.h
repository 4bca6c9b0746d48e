#pragma once

#include <vector>

#include "collections/achievements/AchievementDefinition.h"

namespace gridlash {

enum class SortingType { Ids = 0, Categories = 1 };

/// The data asset that defines all achievements.
struct AchievementsLibrary {
    static constexpr auto resourcePath = "AchievementsData";

    static void Describe(Type<AchievementsLibrary>& type);

    /// None, with an error in the log, for an unknown id.
    const AchievementDefinition* GetAchievementDefinition(std::string_view id) const;
    std::vector<const AchievementDefinition*> GetSortedAchievements() const;

    /// Definitions that contradict each other or the known ids are a ContentError.
    void Validate() const;

    /// For designers: leaves exactly one definition for each cloud id.
    void SyncWithCloudIds();

    std::string CloudClassName;
    SortingType sortingType = SortingType::Ids;
    std::vector<AchievementDefinition> achievementsList;
};

}  // namespace gridlash
