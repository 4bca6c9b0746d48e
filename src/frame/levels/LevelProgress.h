#pragma once

#include <optional>
#include <vector>

#include "engine/core/Type.h"

namespace gridlash {

/// What the player has achieved on one level.
struct LevelProgress {
    static void Describe(Type<LevelProgress>& type);

    LevelProgress() = default;
    LevelProgress(int id, int score) : absoluteLevelId(id), levelScore(score) {}
    LevelProgress(int id, bool locked) : absoluteLevelId(id), isLocked(locked) {}

    void setUnlocked() { isLocked = false; }

    int absoluteLevelId = 0;
    /// The most stars won.
    int levelScore = 0;
    bool isLocked = false;
};

/// The content of a progress file.
struct LvlStatusListSerializable {
    static void Describe(Type<LvlStatusListSerializable>& type);

    std::optional<std::vector<LevelProgress>> LevelsCompleted;
};

}  // namespace gridlash
