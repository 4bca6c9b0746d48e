#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "levels/Solver.h"

namespace gridlash {

/// The commands of gridlash-levels. Each prints a line a level and returns whether all went well.
class LevelsTool {
public:
    struct Request {
        /// Empty for all.
        std::string mode;
        /// "7" or "11-20"; empty for all.
        std::string numbers;
        std::filesystem::path solutions;
        int processes = 1;
        SolveOptions solve;
        int keptShots = 0;
        bool write = false;
    };

    LevelsTool(const Options& options, Request request);

    bool Check();
    bool Solve();
    bool Rate();
    bool Sheet();

private:
    std::vector<LevelId> ChosenLevels() const;

    /// `job` gives what follows the level's name on its line, and throws for a failure.
    bool ForEachLevel(const std::function<std::string(const LevelId&)>& job);

    /// What is left over for the work within one level.
    int ProcessesPerLevel() const;

    Request request;
    std::ostringstream unusedOutput;
    Driver driver;
    std::vector<LevelId> levels;
};

}  // namespace gridlash
