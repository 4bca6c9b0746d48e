/*
 * Turns a command line into one call of a LevelsTool method and an exit code. The entry point
 * binds each option to a field of a request or of the shared program options, then hands
 * RunProgram a callback. That callback reaches Run, which prepares a temporary data folder and a
 * default size, silences output, and looks the command up in a table of member functions.
 */
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/Program.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "levels/LevelsTool.h"

namespace gridlash {
namespace {

constexpr const char* commandsHelp = R"(Commands:
  check   each level's script wins three stars at 9:16, 3:4 and 9:21, also with any one shot a little off or
          late; left alone, nothing happens; all that matters is clear of the buttons and the banner
  solve   search for such a script, and tell what each range of directions does
  rate    the share of 200 random plays that win three stars
  sheet   draw the levels, with the flight of their shots, into PNG files in the current folder)";

// The keys must match the names that the COMMAND option accepts: a name accepted there but absent
// here would make `at` throw std::out_of_range in Run.
const std::map<std::string, bool (LevelsTool::*)()> commands = {{"check", &LevelsTool::Check},
                                                                {"solve", &LevelsTool::Solve},
                                                                {"rate", &LevelsTool::Rate},
                                                                {"sheet", &LevelsTool::Sheet}};

// Takes the options by value, so the folder and size set here stay in this copy.
int Run(const std::string& command, Options options, const LevelsTool::Request& request) {
    // Thousands of plays save their games: in memory, where there is a folder for that.
    const TemporaryFolder scratch(
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
    options.dataFolder = scratch.Path();
    // A size that is already set stays; otherwise 360 by 480 gives the 3:4 shape.
    if (!options.size) options.size = Vec2(360, 480);

    // What the game itself prints and logs would only come between the lines of the levels.
    std::cout.setstate(std::ios::failbit);
    Log::SetSink([](Log::Level, const std::string&) {});

    // Declared after `scratch`, so it is destroyed first and its data folder object outlives it.
    LevelsTool tool(options, request);
    return (tool.*commands.at(command))() ? exitSuccess : exitFailure;
}

}  // namespace
}  // namespace gridlash

int main(int argc, char** argv) {
    using namespace gridlash;

    CLI::App commandLine("Proves, solves, rates and draws levels by playing the real game.",
                         "gridlash-levels");
    std::string command;
    Options options;
    // These values hold when the matching option is not given.
    LevelsTool::Request request{.solutions = SOLUTIONS_FOLDER,
                                .processes = static_cast<int>(std::thread::hardware_concurrency())};

    commandLine.add_option("COMMAND", command, "check, solve, rate or sheet")
        ->required()
        ->check(CLI::IsMember({"check", "solve", "rate", "sheet"}));
    commandLine.add_option("MODE", request.mode, "Standard, Grenades, Hard or Puzzle; default: all");
    commandLine.add_option("N", request.numbers, "A level's number, or a range such as 11-20; default: all");
    commandLine.add_option("--solutions", request.solutions, "Folder of the scripts")->type_name("DIR");
    commandLine.add_option("-j,--processes", request.processes, "How many at once")
        ->check(CLI::PositiveNumber);
    commandLine.add_flag("--write", request.write, "solve: save the script");
    commandLine.add_option("--keep", request.keptShots,
                           "solve: start after this many shots of the saved script");
    // The delimiter splits one argument into several values: 0,0.5,1 becomes three pauses to try.
    commandLine
        .add_option("--pauses", request.solve.pauses, "solve: seconds to try waiting, such as 0,0.5,1")
        ->delimiter(',');
    // Fills a pair, so 0,90 sets the first bound to 0 and the second to 90.
    commandLine.add_option("--angles", request.solve.angles, "solve: directions to try, such as 0,90")
        ->delimiter(',');
    commandLine.add_option("--sweeps", request.solve.sweeps, "solve: positions to try before giving up");
    options.AddTo(commandLine);
    commandLine.footer(commandsHelp);
    // The captures are by reference because the variables get their parsed values only after this
    // lambda is created; copies would hold the defaults.
    return RunProgram(commandLine, argc, argv, [&] { return Run(command, options, request); });
}
