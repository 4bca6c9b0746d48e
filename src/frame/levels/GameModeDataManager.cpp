/*
 * Loads the tables of the playable modes when the manager is created and hands them out by mode.
 * OnCreate builds one GameModeData per row of modeTables and checks it at once, so the first bad
 * table ends the loading with a ContentError. After that, the look-up and the star total only read
 * the list.
 */
#include "frame/levels/GameModeDataManager.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace gridlash {

namespace {

struct ModeTables {
    GameMode mode;
    const char* levels;
    const char* worlds;
};

// A mode without a row, such as Non, is never loaded, and GetGameModeData gives nullptr for it.
constexpr ModeTables modeTables[] = {{GameMode::Standard, "LevelsData", "WorldsData"},
                                     {GameMode::Grenades, "GrenadesLevelsData", "GrenadesWorldsData"},
                                     {GameMode::Hard, "HardLevelsData", "HardWorldsData"},
                                     {GameMode::Puzzle, "PuzzleLevelsData", "PuzzleWorldsData"}};

/// A mode without levels or worlds, or with a level in no world, cannot be shown: the game says why.
void CheckTables(const GameModeData& data, const ModeTables& tables) {
    if (data.OverallLevels() == 0)
        throw ContentError("{}.ini: there is no [Level_1]: the mode has no levels", tables.levels);
    if (data.GetWorlds().empty())
        throw ContentError("{}.ini: there is no [World_1]: the mode has no worlds", tables.worlds);
    // The ids stay within the range that GetLevel accepts, so its result is used without a null
    // test.
    for (int id = 1; id <= data.OverallLevels(); ++id) {
        const int world = data.GetLevel(id)->worldId;
        // In a mode with 6 worlds, a level whose worldId is 0 or 7 fails here.
        if (!data.GetWorld(world)) {
            throw ContentError("{}.ini: Level_{}: worldId: {} has no [World_{}] in {}.ini", tables.levels, id,
                               world, world, tables.worlds);
        }
    }
}

}  // namespace

void GameModeDataManager::Describe(Type<GameModeDataManager>& type) {
    type.State("TotalStarsCount", &GameModeDataManager::TotalStarsCount);
}

void GameModeDataManager::OnCreate() {
    for (const ModeTables& tables : modeTables) {
        // emplace_back returns the element it has just built, so the check runs on the stored data
        // and not on a copy.
        CheckTables(gameModesData.emplace_back(tables.mode, tables.levels, tables.worlds), tables);
    }
}

const GameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
    const auto found = std::ranges::find(gameModesData, mode, &GameModeData::GameMode);
    // The pointer leads into the manager's own list, so callers do not own it.
    return found == gameModesData.end() ? nullptr : &*found;
}

int GameModeDataManager::TotalStarsCount() const {
    // This is the number of stars that can be earned, not what the player has: levels times
    // maxLevelStars, summed over the modes.
    int stars = 0;
    for (const GameModeData& data : gameModesData) stars += data.TotalStarsCountInMode();
    return stars;
}

}  // namespace gridlash
