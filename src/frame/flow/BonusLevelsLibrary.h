#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "frame/levels/LevelData.h"

namespace gridlash {

/// The coin levels, and which of them the bonus room plays.
struct BonusLevelsLibrary {
    static void Describe(Type<BonusLevelsLibrary>& type);

    const Template& GetLevelToSpawn() const;
    static bool ShouldVisitBonusLevel(int bonusLevelId);

    /// The entry that belongs after the middle or the last level of a world, if there is one.
    std::optional<int> GetBonusLevelIdBasedOnLevelData(const LevelData& levelData) const;

    int levelIndexToSpawn = 0;
    std::vector<Template> bonusLevelsList;
};

/// A single coin level as a data asset.
struct BonusLevelData {
    static void Describe(Type<BonusLevelData>& type) {
        type.Field("levelPrefab", &BonusLevelData::levelPrefab);
    }

    Template levelPrefab;
};

}  // namespace gridlash
