#pragma once

#include <string>
#include <vector>

#include "frame/levels/WorldData.h"

namespace gridlash {

class IniFile;

/// Reads a mode's world table.
namespace WorldDataParser {

inline constexpr auto DEFAULT_SECTION = "World_";
inline constexpr auto WORLD_NAME_KEY = "worldName";
inline constexpr auto STARS_TO_UNLOCK = "starsToUnlock";

/// More than there are to win in a game of a thousand levels is a slip.
inline constexpr int maxStarsToUnlock = 3000;

/// The worlds up to the first that is missing or has no name. A number out of all sense is a ContentError.
std::vector<WorldData> ParseWorldData(const std::string& worldsDataFile);

bool IsWorldSectionCorrect(const IniFile& parser, const std::string& section);

}  // namespace WorldDataParser

}  // namespace gridlash
