#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/levels/GameMode.h"
#include "frame/levels/LevelDataParser.h"
#include "frame/levels/WorldData.h"

namespace gridlash {

/// The levels and worlds of one mode. Look-ups give none for an id that the mode does not have.
class GameModeData {
public:
    GameModeData(gridlash::GameMode mode, const std::string& levelsDataFile,
                 const std::string& worldsDataFile);

    gridlash::GameMode GameMode() const { return gameMode; }
    int OverallLevels() const { return static_cast<int>(levelsData.size()); }
    int TotalStarsCountInMode() const { return OverallLevels() * maxLevelStars; }

    /// By its absolute id.
    const LevelData* GetLevel(int lvlId) const;
    std::vector<const LevelData*> GetWorldLevels(int worldId) const;
    bool IsLastWorldLevel(int absoluteLevelId) const;

    const WorldData* GetWorld(int worldId) const;
    const WorldData* GetWorldData(int worldId) const { return GetWorld(worldId); }
    const std::vector<WorldData>& GetWorlds() const { return worldsData; }
    const WorldData* GetLastWorld() const;

    /// A sequence is a run of levels that ends in a goal level. Gives the level's position in its own,
    /// counted from 0, and that sequence's length.
    std::pair<int, int> GetLevelSequenceNumbers(int levelId) const;

    /// A listing for developers.
    std::string GetLevelsDetailsString() const;

protected:
    GameModeData(gridlash::GameMode mode, LevelList levels, const std::string& worldsDataFile);

private:
    gridlash::GameMode gameMode;
    /// Both lists are in the order of their ids, which count from 1.
    LevelList levelsData;
    std::vector<WorldData> worldsData;
};

}  // namespace gridlash
