/*
 * Answers questions about levels by joining the tables in GameModeDataManager with the player's
 * records in GameProgress, and stores the chosen level in Globals. Both lookups go by mode and
 * absolute level id.
 */
#include "frame/levels/GameplayeHelper.h"

#include "frame/core/GameData.h"
#include "frame/core/Globals.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"

namespace gridlash::GameplayeHelper {
namespace {

const LevelData* FindLevel(GameMode mode, int absoluteLevelID) {
    const GameModeData* modeData = GameModeDataManager::instance()->GetGameModeData(mode);
    return modeData ? modeData->GetLevel(absoluteLevelID) : nullptr;
}

const LevelProgress& StatusOf(GameMode mode, int absoluteLevelID) {
    // GetLevelStatus adds a locked record for an id it lacks, so even a query can lengthen the
    // list in memory.
    return GameProgress::instance()->GetProgress(mode).GetLevelStatus(absoluteLevelID);
}

}  // namespace

void InitializeGameData(GameMode mode, const LevelData* levelData) {
    Globals::instance()->gameData = {mode, levelData};
}

const LevelData* InitializeGameData(GameMode mode, int absoluteLevelID) {
    const LevelData* level = FindLevel(mode, absoluteLevelID);
    InitializeGameData(mode, level);
    return level;
}

const LevelData* GetNextLevel(const SinglePlayerGameData& currentData) {
    const LevelData* current = currentData.levelData;
    // Absolute ids run on across worlds, so adding 1 also leads from a world's last level to the
    // next world's first.
    return current ? FindLevel(currentData.mode, current->absoluteLevelId + 1) : nullptr;
}

int GetMoneyForStars(int stars) {
    switch (stars) {
        case 1:
            return GameData::ONE_STAR_MONEY;
        case 2:
            return GameData::TWO_STARS_MONEY;
        case 3:
            return GameData::THREE_STARS_MONEY;
        default:
            return GameData::ZERO_STARS_MONEY;
    }
}

int GetWonMoney(int oldStars, int currentStars) {
    // Going from 1 star to 3 pays THREE_STARS_MONEY less ONE_STAR_MONEY; going from 3 to 2, or
    // from 2 to 2, pays 0.
    return oldStars >= currentStars ? 0 : GetMoneyForStars(currentStars) - GetMoneyForStars(oldStars);
}

bool CanLevelBeSkipped(GameMode mode, const LevelData& levelData) {
    return StatusOf(mode, levelData.absoluteLevelId + 1).isLocked;
}

bool IsFirstEnter(const LevelData& unlockedLevel) {
    // A level with 2 stars still counts as new while the one after it is locked.
    return StatusOf(GameMode::Standard, unlockedLevel.absoluteLevelId).levelScore == 0 ||
           CanLevelBeSkipped(GameMode::Standard, unlockedLevel);
}

bool NeedShowPapers(const LevelData& data) {
    return data.IsFirstLevel() && IsFirstEnter(data);
}

}  // namespace gridlash::GameplayeHelper
