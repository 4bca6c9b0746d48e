/*
 * Holds the levels and worlds of one mode, parsed from two named files, and answers questions
 * about them by id. GetLevel and GetWorld turn ids that count from 1 into list positions and give
 * nullptr outside the list. The methods that look at neighbouring levels rely on that nullptr to
 * notice the ends. The pointers handed out refer to data that this object keeps.
 */
#include "frame/levels/GameModeData.h"

#include "frame/levels/WorldDataParser.h"

namespace gridlash {

// Only the levels are parsed here; the protected constructor takes a ready list, so a derived
// class can supply its own.
GameModeData::GameModeData(gridlash::GameMode mode, const std::string& levelsDataFile,
                           const std::string& worldsDataFile)
    : GameModeData(mode, LevelDataParser::ParseLevelData(levelsDataFile), worldsDataFile) {}

GameModeData::GameModeData(gridlash::GameMode mode, LevelList levels, const std::string& worldsDataFile)
    : gameMode(mode),
      levelsData(std::move(levels)),
      worldsData(WorldDataParser::ParseWorldData(worldsDataFile)) {}

const LevelData* GameModeData::GetLevel(int lvlId) const {
    // With 40 levels, ids 1 to 40 read positions 0 to 39, while 0 and 41 give nullptr.
    return lvlId >= 1 && lvlId <= OverallLevels() ? levelsData[lvlId - 1].get() : nullptr;
}

std::vector<const LevelData*> GameModeData::GetWorldLevels(int worldId) const {
    std::vector<const LevelData*> levels;
    for (const auto& level : levelsData) {
        if (level->worldId == worldId) levels.push_back(level.get());
    }
    return levels;
}

bool GameModeData::IsLastWorldLevel(int absoluteLevelId) const {
    const LevelData* level = GetLevel(absoluteLevelId);
    const LevelData* next = GetLevel(absoluteLevelId + 1);
    // Also true for the mode's final level, which has no next one, and for an id that the mode
    // does not have.
    return !level || !next || next->worldId != level->worldId;
}

const WorldData* GameModeData::GetWorld(int worldId) const {
    return worldId >= 1 && worldId <= std::ssize(worldsData) ? &worldsData[worldId - 1] : nullptr;
}

const WorldData* GameModeData::GetLastWorld() const {
    return worldsData.empty() ? nullptr : &worldsData.back();
}

std::pair<int, int> GameModeData::GetLevelSequenceNumbers(int levelId) const {
    // An id without a level counts as not a kill level, which stops both loops below at the ends
    // of the list.
    const auto isKillLevel = [this](int id) {
        const LevelData* level = GetLevel(id);
        return level && level->winCondition != WinCondition::Goal;
    };
    // If levels 4 and 8 are goal levels and 5 to 7 are not, level 6 gets first 5 and last 8, so
    // the result is {1, 4}.
    int first = levelId;
    while (isKillLevel(first - 1)) --first;
    int last = levelId;
    while (isKillLevel(last)) ++last;
    return {levelId - first, last - first + 1};
}

std::string GameModeData::GetLevelsDetailsString() const {
    std::string details;
    for (const auto& level : levelsData) {
        details += fmt::format("Lvl:{}{}{} Bullets:{}({})\n", level->absoluteLevelId, level->worldId,
                               level->levelId, level->AllBullets(), level->goldBulletCount);
    }
    return details;
}

}  // namespace gridlash
