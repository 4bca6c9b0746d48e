#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace CLI {
class App;
}

namespace gridlash {

/// What the command line says about a launch.
struct Options {
    /// Teaches a command line the options that all the programs share.
    void AddTo(CLI::App& commandLine);

    std::filesystem::path dataFolder;
    std::filesystem::path assets;
    /// Looked in before `assets`.
    std::vector<std::filesystem::path> extraAssets;
    std::optional<Vec2> size;
    std::string language;
    std::string scene;
    std::vector<std::string> settings;
};

}  // namespace gridlash
