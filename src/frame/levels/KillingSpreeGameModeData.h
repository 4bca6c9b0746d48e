#pragma once

#include <string>
#include <vector>

#include "frame/levels/GameModeData.h"

namespace gridlash {

enum class KillingSpreeSpawnTargetType { None = 0, Enemy = 1, DoubleEnemy = 2, Hostage = 3 };

/// A level played against the clock, with targets that appear one after another.
struct LevelDataKillingSpreeMode : LevelData {
    float levelTime = 0;
    int bulletsOnStart = 0;
    int enemiesToKill = 0;
    std::vector<KillingSpreeSpawnTargetType> spawnSequence;
};

/// Reads a table of such levels.
namespace LevelDataParserKillingSpreeMode {

/// Every entry is a LevelDataKillingSpreeMode.
LevelList ParseLevelData(const std::string& levelDataFilePath);

}  // namespace LevelDataParserKillingSpreeMode

/// The tables of the killing-spree mode, which the game does not offer.
class KillingSpreeGameModeData : public GameModeData {
public:
    KillingSpreeGameModeData(gridlash::GameMode mode, const std::string& levelsDataFile,
                             const std::string& worldsDataFile);
};

}  // namespace gridlash
