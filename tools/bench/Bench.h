#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "drive/Driver.h"

namespace gridlash::Bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double percent);

/// The one game of this process, launched at first use and given a full profile.
Driver& Game();

/// The winning script of each level.
std::vector<std::filesystem::path> LevelScripts();

/// The line of a script that opens its level: `level Standard 7`, which returns once the level takes shots.
std::string LevelLine(const std::filesystem::path& script);

/// The processor time of the calling thread, in milliseconds.
double ThreadMilliseconds();

/// The work of each frame in milliseconds: on the clock, and the game thread's processor time in it.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> processor;
};

/// Plays a level's script up to its win panel, and returns the work of each frame from the moment the level
/// takes shots. `afterFrame` counts as part of the frame.
FrameTimes Replay(const std::filesystem::path& script, const std::function<void()>& afterFrame = {});

/// What the process started by the start-up benchmark does: runs the game in a window and reports.
int RunStartUpProbe();

/// What the processes started by the window benchmark do: play the game in a window of that size through the
/// screens that a player watches, and print the work of each frame with the name of its screen. A copy of
/// `profile` is the data folder, when given; else a fresh one.
int RunWindowProbe(Vec2 size, const std::filesystem::path& profile);

}  // namespace gridlash::Bench
