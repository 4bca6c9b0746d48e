/*
 * Binds the command line to the members of an Options, which must therefore outlive the parse. A
 * malformed size throws a ParseError, which RunProgram reports as bad input.
 */
#include "app/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace gridlash {
namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int smallest = 16;
    constexpr int largest = 8192;
    int width = 0;
    int height = 0;
    char surplus = 0;
    // Exactly two conversions means nothing follows the height: 540x960 gives 2, 540x960p gives 3
    // and 540 gives 1. Five digits at most keep the numbers well inside an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) == 2;
    if (!parsed || std::min(width, height) < smallest || std::max(width, height) > largest) {
        throw CLI::ValidationError("--size", "expected something like 540x960");
    }
    return {width, height};
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataFolder, "Folder for saved games")->type_name("DIR");
    commandLine.add_option("--assets", assets, "Folder with the game's content")
        ->check(CLI::ExistingDirectory);
    // One folder per flag, so the option does not swallow the arguments after it; repeat the flag
    // for more.
    commandLine.add_option("--extra-assets", extraAssets, "Folder whose files are laid over the content")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "Screen size in pixels")
        ->type_name("WxH");
    commandLine.add_option("--language", language, "Default: the system's")
        ->check(CLI::IsMember({"en", "pl"}));
    commandLine.add_option("--scene", scene, "Scene to open once the launch is over")->type_name("NAME");
    commandLine.add_option("--set", settings, "Overrides a value of settings.json")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
}

}  // namespace gridlash
