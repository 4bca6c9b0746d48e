#pragma once

#include <string>

namespace gridlash {

/// One row of a mode's world table.
struct WorldData {
    int worldId = 0;
    /// A key of the text tables.
    std::string worldName;
    /// On a mode's first world, this is also what the mode itself costs.
    int starsToUnlock = 0;
};

}  // namespace gridlash
