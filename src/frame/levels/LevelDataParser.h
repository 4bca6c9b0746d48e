#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/levels/LevelData.h"

namespace gridlash {

class IniFile;

using LevelList = std::vector<std::shared_ptr<const LevelData>>;

/// Reads a mode's level table.
namespace LevelDataParser {

inline constexpr auto DEFAULT_SECION_KEY = "Level_";
inline constexpr auto WORLD_ID_KEY = "worldId";
inline constexpr auto LEVEL_ID_KEY = "levelId";
inline constexpr auto GOLD_BULLETS_KEY = "goldBullets";
inline constexpr auto _winConditionKey = "winCondition";

/// Beyond these a number in the table is a slip: each gold shot is a picture on the screen.
inline constexpr int maxLevelNumber = 1000;
inline constexpr int maxGoldBullets = 20;

/// The levels up to the first section that is missing. A key left out keeps its default; an id left out, a
/// number out of all sense or a win condition of another name is a ContentError.
LevelList ParseLevelData(const std::string& levelDataFilePath);

LevelData ParseLevelSection(const IniFile& parser, const std::string& section, int absoluteId);

}  // namespace LevelDataParser

}  // namespace gridlash
