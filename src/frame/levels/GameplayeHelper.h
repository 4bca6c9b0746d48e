#pragma once

#include "frame/levels/SinglePlayerGameData.h"

/// Selecting a level, and what finishing it is worth.
namespace gridlash::GameplayeHelper {

/// Makes it the selection that the level scene will play.
void InitializeGameData(GameMode mode, const LevelData* levelData);

/// An id that the mode does not have selects no level, and gives none.
const LevelData* InitializeGameData(GameMode mode, int absoluteLevelID);

/// None after the mode's last level.
const LevelData* GetNextLevel(const SinglePlayerGameData& currentData);

int GetMoneyForStars(int stars);

/// Only stars beyond the best so far are paid for.
int GetWonMoney(int oldStars, int currentStars);

bool CanLevelBeSkipped(GameMode mode, const LevelData& levelData);

/// For a Standard level: it has not been won yet.
bool IsFirstEnter(const LevelData& unlockedLevel);
bool NeedShowPapers(const LevelData& data);

}  // namespace gridlash::GameplayeHelper
