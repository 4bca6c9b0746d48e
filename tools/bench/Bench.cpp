#include "bench/Bench.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/GameActions.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash::Bench {

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size() - 1)));
}

Driver& Game() {
    struct Launched {
        Launched() {
            // The frames are timed as the game has them, with the disk's work on its own thread.
            driver.waitForSaves = false;
            driver.WaitForLaunch();
            // The sign-in's answer gives the profile a record for every achievement.
            driver.Wait(1);
            UserPreferences::instance()->playerData.RODOAccepted = true;
        }

        TemporaryFolder data;
        std::ostringstream printed;
        Driver driver{
            {.dataFolder = data.Path(), .language = "en", .settings = {"adverts=none", "unlockAll=true"}},
            printed};
    };
    static Launched game;
    return game.driver;
}

std::vector<std::filesystem::path> LevelScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOLUTIONS_FOLDER)) {
        if (entry.is_regular_file()) scripts.push_back(entry.path());
    }
    std::ranges::sort(scripts);
    return scripts;
}

namespace {

/// Reads up to and including the line that opens the level.
std::string SkipToLevel(std::istream& file) {
    std::string line;
    while (std::getline(file, line) && !line.starts_with("level ")) {
    }
    return line;
}

}  // namespace

std::string LevelLine(const std::filesystem::path& script) {
    std::ifstream file(script);
    return SkipToLevel(file);
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

FrameTimes Replay(const std::filesystem::path& script, const std::function<void()>& afterFrame) {
    std::ifstream file(script);
    Game().RunScript(SkipToLevel(file));
    std::string line;
    if (afterFrame) afterFrame();

    struct Stopwatch : Tracked {
        FrameTimes frames;
        Clock::time_point frameStart = Clock::now();
        double processorAtStart = ThreadMilliseconds();
        bool won = false;
    } watch;
    GameActions::OnLevelFinished.Add(
        {&watch, [&](const SinglePlayerGameData&, int, int) { watch.won = true; }});
    // Its panel would hold the win panel back until somebody closed it.
    GameActions::OnGameModeUnlocked.Add({&watch, [&](GameMode) { watch.won = true; }});
    Game().FrameEnded.Add({&watch, [&] {
                               if (afterFrame) afterFrame();
                               watch.frames.wall.push_back(MillisecondsSince(watch.frameStart));
                               watch.frames.processor.push_back(ThreadMilliseconds() -
                                                                watch.processorAtStart);
                               // The disk gets real time between the frames, outside them: on the virtual
                               // clock a frame lasts a fraction of its 16.7 ms, and what waits for a save
                               // would run out of game time on a slow disk. Spinning rather than sleeping
                               // leaves the next frame a processor that is awake.
                               while (!SavedFiles::IsSettled()) std::this_thread::yield();
                               watch.frameStart = Clock::now();
                               watch.processorAtStart = ThreadMilliseconds();
                           }});
    while (std::getline(file, line)) Game().RunScript(line);
    constexpr double longestEnding = 20;
    if (!Game().WaitFor([&] { return watch.won; }, longestEnding))
        throw ScriptError(script.string() + " does not win");
    return watch.frames;
}

}  // namespace gridlash::Bench
