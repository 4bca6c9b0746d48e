/*
 * Looks up coin levels: the one to play by its stored index, and the one tied to a finished level
 * by its place in the world.
 */
#include "frame/flow/BonusLevelsLibrary.h"

#include <algorithm>

#include "frame/profile/UserPreferences.h"

namespace gridlash {

void BonusLevelsLibrary::Describe(Type<BonusLevelsLibrary>& type) {
    type.Field("levelIndexToSpawn", &BonusLevelsLibrary::levelIndexToSpawn);
    type.Field("bonusLevelsList", &BonusLevelsLibrary::bonusLevelsList);
}

const Template& BonusLevelsLibrary::GetLevelToSpawn() const {
    // std::ssize is signed, so the comparison with an int index stays signed too.
    if (levelIndexToSpawn < 0 || levelIndexToSpawn >= std::ssize(bonusLevelsList)) {
        throw ContentError("BonusLevelsLibrary: there is no level at index {}", levelIndexToSpawn);
    }
    return bonusLevelsList[levelIndexToSpawn];
}

bool BonusLevelsLibrary::ShouldVisitBonusLevel(int bonusLevelId) {
    // Only reads the profile; recording a visit is left to the caller.
    return std::ranges::count(Profile().visitedBonusLevelIDs, bonusLevelId) == 0;
}

std::optional<int> BonusLevelsLibrary::GetBonusLevelIdBasedOnLevelData(const LevelData& levelData) const {
    constexpr int levelsPerBonus = 10;
    // Only levels 10 and 20 of a world lead to a bonus; level 11, for instance, gives none.
    if (levelData.levelId != levelsPerBonus && levelData.levelId != 2 * levelsPerBonus) return std::nullopt;
    const int index = levelData.worldId + levelData.levelId / levelsPerBonus - 1;
    return index < std::ssize(bonusLevelsList) ? std::optional(index) : std::nullopt;
}

}  // namespace gridlash
