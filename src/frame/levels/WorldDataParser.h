#pragma once

#include <string>
#include <vector>

#include "frame/levels/WorldData.h"

namespace gridlash {

/// Reads a mode's world table.
namespace WorldDataParser {

inline constexpr auto DEFAULT_SECTION = "World_";
inline constexpr auto WORLD_NAME_KEY = "worldName";
inline constexpr auto STARS_TO_UNLOCK = "starsToUnlock";

/// More than there are to win in a game of a thousand levels is a slip.
inline constexpr int maxStarsToUnlock = 3000;

/// The worlds up to the first section that is missing. A world without a name, or a number out of all sense,
/// is a ContentError.
std::vector<WorldData> ParseWorldData(const std::string& worldsDataFile);

}  // namespace WorldDataParser

}  // namespace gridlash
