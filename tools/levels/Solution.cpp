/*
 * Turns a script into shots and shots back into a script, and tells where a level's script lives.
 * Waits are seconds in the text but frames in memory, so both directions go by the Driver's frame
 * rate.
 */
#include "levels/Solution.h"

#include <fstream>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/core/Names.h"

namespace gridlash {

std::string LevelId::Name() const {
    return fmt::format("{} {}", NameOf(mode), number);
}

std::filesystem::path LevelId::ScriptIn(const std::filesystem::path& solutionsFolder) const {
    return solutionsFolder / NameOf(mode) / fmt::format("{}.txt", number);
}

Solution ReadSolution(const std::filesystem::path& file, const LevelId& level) {
    std::ifstream script(file);
    if (!script) throw ScriptError("there is no script " + file.string());
    Solution solution;
    int frames = 0;
    bool opened = false;
    for (std::string text; std::getline(script, text);) {
        ScriptLine line(text);
        const std::string command = line.AtEnd() ? "#" : line.Word();
        if (command.starts_with('#')) continue;
        // The level line has to come before the others, only once, and name this very level;
        // otherwise it is refused below.
        if (!opened && command == "level" && line.Rest() == level.Name()) {
            opened = true;
        } else if (opened && command == "wait") {
            frames += Driver::FramesIn(line.Number());
        } else if (opened && command == "shoot") {
            // Waits add up until a shot takes them: after "wait 1" and "wait 0.5" the shot has 1.5
            // seconds of frames before it, and the next starts from 0 again. A wait after the last
            // shot is dropped.
            solution.push_back({std::exchange(frames, 0), line.Point()});
        } else {
            throw ScriptError(fmt::format("{}: unexpected line \"{}\"", file.string(), text));
        }
    }
    return solution;
}

std::string ScriptOf(const Solution& solution, const LevelId& level) {
    std::string script = fmt::format("level {}\n", level.Name());
    for (const Shot& shot : solution) {
        const double seconds = static_cast<double>(shot.framesBefore) / Driver::framesPerSecond;
        if (shot.framesBefore > 0) script += fmt::format("wait {:.4g}\n", seconds);
        script += fmt::format("shoot {} {}\n", shot.target.x, shot.target.y);
    }
    return script;
}

}  // namespace gridlash
