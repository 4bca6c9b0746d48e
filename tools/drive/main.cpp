/*
 * Reads the whole script, then plays it through a Driver whose output shares the standard output
 * with the game's. In Drive the order of the locals matters, as they are destroyed in reverse: the
 * scratch folder outlives the Driver, and the output stream outlives the journal printer that
 * writes to it.
 */
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "app/Program.h"
#include "drive/Driver.h"
#include "drive/FreshLines.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Error.h"
#include "platform/Journal.h"

namespace gridlash {
namespace {

constexpr const char* scriptHelp = R"(Script lines (# starts a comment):
  wait SECONDS              run frames
  until TARGET [SECONDS]    run until an active object has that name or component type (limit 10 s)
  gone TARGET [SECONDS]     run until none has
  tap TARGET [INDEX]        click a button, given by its name or the operation it calls
  press X Y, move X Y       the pointer, in pixels from the top left
  release, back             let go; the back key
  shoot X Y                 press, hold and release at a point of the world
  scene NAME                open a scene once the launch is over
  level MODE N              open a level and wait until it takes shots
  screenshot FILE           write a PNG
  print Type.field          print a field as JSON
  expect Type.field JSON    fail unless the field has that value
  dump                      print the scene tree)";

std::string ReadScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream file(path);
    // Opening a directory as a stream can succeed on Linux and would then read as an empty script,
    // so it is turned away by a test of its own.
    if (!file || std::filesystem::is_directory(path)) throw FatalError("cannot read the script {}", path);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct JournalPrinter : Tracked {
    explicit JournalPrinter(std::ostream& out) {
        Journal::Recorded.Add({this, [&out](const std::string& entry) { out << entry << '\n'; }});
    }
};

int Drive(Options options, const std::string& scriptPath, bool printJournal) {
    const std::string script = ReadScript(scriptPath);
    // Filled only when no data folder was given, so that a folder named by the user is not deleted
    // at the end.
    std::optional<TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();

    FreshLines out;
    std::optional<JournalPrinter> journal;
    if (printJournal) journal.emplace(out);
    // The Driver is a temporary and is gone at the end of this statement, before the stream and
    // the folder it uses.
    Driver(options, out).RunScript(script);
    return exitSuccess;
}

}  // namespace
}  // namespace gridlash

int main(int argc, char** argv) {
    using namespace gridlash;

    CLI::App commandLine("Plays Gridlash by a script, without display or sound.", "gridlash-drive");
    Options options;
    std::string script;
    bool journal = false;
    options.AddTo(commandLine);
    commandLine.add_flag("--journal", journal, "Print each outward effect");
    commandLine.add_option("SCRIPT", script, "A script file, or - for standard input")->required();
    commandLine.footer(scriptHelp);
    // Captured by reference, as the three variables get their values only when the command line is
    // parsed.
    return RunProgram(commandLine, argc, argv, [&] { return Drive(options, script, journal); });
}
