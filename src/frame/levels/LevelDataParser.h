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

/// The levels up to the first that is missing or incomplete.
LevelList ParseLevelData(const std::string& levelDataFilePath);

bool IsSectionCorrect(const IniFile& parser, const std::string& section);
LevelData ParseLevelSection(const IniFile& parser, const std::string& section, int absoluteId);

}  // namespace LevelDataParser

}  // namespace gridlash
