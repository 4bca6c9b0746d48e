/*
 * Runs the real game for a test, in this process or as gridlash-drive in another, and gathers its
 * log, journal and output for the assertions. The constructor only prepares folders and options,
 * so a test can still change the options until Launch. Both processes work on one data folder,
 * which is why this one finishes its writing and lets go of the folder before a command for the
 * other is built.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/storage/SaveFolder.h"
#include "engine/storage/SavedFiles.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Journal.h"

namespace gridlash {

GameTest::GameTest() {
    options.dataFolder = scratch.Path() / "data";
    // The test's own folder has to stay first, because AddAsset writes to the front one.
    options.extraAssets = {scratch.Path() / "assets", TestsFolder() / "assets"};
    options.language = "en";
    std::filesystem::create_directories(options.dataFolder);
    std::filesystem::create_directories(options.extraAssets.front());

    Log::SetSink([this](Log::Level level, const std::string& line) {
        log.push_back(line);
        if (level == Log::Level::Error) errors.push_back(line);
    });
    Journal::Recorded.Add({this, [this](const std::string& entry) { journal.push_back(entry); }});
}

GameTest::~GameTest() {
    // The driver goes first, while the lists that its last log lines are added to still exist. The
    // sink must be gone before the loop below, or each printed line would be appended to the very
    // list being walked.
    driver.reset();
    Log::SetSink({});
    if (!HasFailure()) return;
    for (const std::string& line : log) Log::Info("log: {}", line);
}

void GameTest::Launch() {
    static bool launched = false;
    // The exchange yields the old value: false for the first launch, true for any later one in
    // this process.
    if (std::exchange(launched, true))
        throw std::logic_error("a process has room for one launch: run the tests with ctest");
    driver.emplace(options, printed);
    driver->WaitForLaunch();
}

void GameTest::AddAsset(const std::string& file, std::string_view content) {
    WriteTestFile(options.extraAssets.front() / file, content);
}

std::string GameTest::DriveCommand(std::string_view script, const std::string& arguments,
                                   const std::string& name) {
    // What this process has saved is there for the other one, and so is the folder.
    SavedFiles::Flush();
    SaveFolder::Release();
    WriteTestFile(scratch.Path() / (name + ".script"), script);
    // Changing the folder puts the script and output files into scratch. With exec the program
    // replaces the shell, so the process id that StartDrive returns belongs to gridlash-drive
    // itself, and a signal sent to it reaches the game.
    std::string command =
        fmt::format("cd '{}' && exec '{}/gridlash-drive' --data-dir '{}' {}", scratch.Path().string(),
                    ProgramsFolder().string(), options.dataFolder.string(), arguments);
    for (const auto& folder : options.extraAssets)
        command += fmt::format(" --extra-assets '{}'", folder.string());
    return fmt::format("{} {}.script >{}.out 2>{}.log", command, name, name, name);
}

DriveResult GameTest::Drive(std::string_view script, const std::string& arguments) {
    const int status = std::system(DriveCommand(script, arguments, "drive").c_str());
    // A process ended by a signal has no exit code and is reported as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(scratch.Path() / "drive.out"),
            ReadWholeFile(scratch.Path() / "drive.log")};
}

pid_t GameTest::StartDrive(std::string_view script, const std::string& name, const std::string& arguments) {
    const std::string command = DriveCommand(script, arguments, name);
    const char* shell[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t process = -1;
    if (posix_spawn(&process, "/bin/sh", nullptr, nullptr, const_cast<char**>(shell), environ) != 0)
        throw std::runtime_error("gridlash-drive could not be started");
    // Nothing here waits for the process; that is left to the caller.
    return process;
}

void GameTest::StoreConsent() {
    UserPreferences& preferences = *UserPreferences::instance();
    preferences.playerData.RODOAccepted = true;
    preferences.Save();
}

bool GameTest::WaitAlongsideTheDisk(const std::function<bool()>& done, double limit) {
    return driver->WaitFor(
        [&] {
            if (done()) return true;
            SavedFiles::WaitForWriting();
            return false;
        },
        limit);
}

bool GameTest::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [text](const std::string& line) { return line.find(text) != line.npos; });
}

int GameTest::JournalCount(std::string_view start) const {
    return static_cast<int>(std::ranges::count_if(
        journal, [start](const std::string& entry) { return entry.starts_with(start); }));
}

void SceneTest::SetUp() {
    // Has to be set before Launch. Fixtures with settings of their own add them before calling
    // this SetUp.
    options.settings.emplace_back("firstScene=Empty");
    Launch();
}

}  // namespace gridlash
