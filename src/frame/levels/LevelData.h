#pragma once

#include "engine/core/Type.h"

namespace gridlash {

enum class WinCondition { Kill = 0, Goal = 1 };

inline constexpr int maxLevelStars = 3;

/// One row of a mode's level table. The tables live for the whole run, so levels are held by pointer.
struct LevelData {
    static void Describe(Type<LevelData>& type);

    /// Gold and normal shots together.
    int AllBullets() const;
    bool IsFirstLevel() const { return levelId == 1; }

    /// Counts from 1 through the whole mode.
    int absoluteLevelId = 0;
    int worldId = 0;
    /// Counts from 1 within the world.
    int levelId = 0;
    int goldBulletCount = 0;
    WinCondition winCondition = WinCondition::Kill;
};

}  // namespace gridlash
