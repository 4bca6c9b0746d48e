#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace gridlash {

/// The player's progress on one trophy cabinet.
struct CabinetSaveData {
    static void Describe(Type<CabinetSaveData>& type);

    bool isCurrent = false;
    bool isCompleted = false;
    /// Its trophies, in the order they were placed.
    std::vector<std::string> achievementGPGSIds;
};

}  // namespace gridlash
