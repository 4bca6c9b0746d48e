#pragma once

#include "frame/levels/GameMode.h"
#include "frame/levels/LevelData.h"

namespace gridlash {

/// A choice of mode and level.
struct SinglePlayerGameData {
    static void Describe(Type<SinglePlayerGameData>& type);

    GameMode Mode() const { return mode; }
    const gridlash::LevelData* LevelData() const { return levelData; }

    GameMode mode = GameMode::Non;
    /// None until a level has been chosen.
    const gridlash::LevelData* levelData = nullptr;

private:
    Json LevelAsJson() const;
};

}  // namespace gridlash
