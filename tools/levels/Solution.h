#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/levels/GameMode.h"

namespace gridlash {

struct LevelId {
    GameMode mode;
    int number;

    /// "Standard 7".
    std::string Name() const;
    std::filesystem::path ScriptIn(const std::filesystem::path& solutionsFolder) const;
};

struct Shot {
    /// Since the shot before, or since the level began to take input.
    int framesBefore = 0;
    /// Where the finger is, in the world.
    Vec2 target{0};
};

/// The shots of a script that consists of a `level` line and then `wait` and `shoot` lines.
using Solution = std::vector<Shot>;

Solution ReadSolution(const std::filesystem::path& file, const LevelId& level);
std::string ScriptOf(const Solution& solution, const LevelId& level);

}  // namespace gridlash
