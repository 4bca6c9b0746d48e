#include <iostream>

#include "bench/Bench.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* figures = R"(gridlash-bench: how fast the game is where a player feels it.

Each level is played by its winning script from the moment it takes shots up to its win panel, on the
virtual clock of gridlash-drive, so every run plays the same frames. A frame's time is the work of the
game thread: input, physics steps, components, routines, handing saves to the writing thread, destruction
and layout, and drawing where the figure says so. Figures in ms are wall-clock milliseconds a frame; at 60 frames a second a frame has
16.7 ms.

FramesWithoutDrawing   every level's solution, nothing drawn
  all_p99_ms, all_worst_ms          the 99th percentile and the worst of all their frames
  all_times_real_time               how many times faster than real time they run on average
  busiest_*                         the level of the highest mean frame (named in the label)
  slowest_worst_ms, slowest_mean_ms the level of the worst single frame (named in the label)
  crowded_p99_ms, crowded_worst_ms  the level with the most colliders when it takes shots (named)
  saves_per_level_mean, saves_per_level_max, busiest_saves
                                    profile and progress files written while a level is played
  Standard error lists the ten levels of the highest mean and of the worst frame, with their saves.
RestartingALevel       opening the busiest level again until it takes shots; the time is one restart
SavingTheProfile       what a frame pays for a save of the profile, the ask and the hand-over at the
  frame's end (save_ms); the time until it is on disk (on_disk_ms) against writing the same encrypted
  bytes bare (bare_ms), and ratio = on_disk_ms / bare_ms; bytes is the size of the profile's JSON
ReadingAProfileOfManyKeys/N   reading a profile of N keys: the time grows with the size
HeapOverLevelLoads     growth_bytes: heap still in use after 1000 more level loads; a leak shows here
FramesInAWindow        frames drawn in a real window (needs a display as large as 1080x1920:
                       xvfb-run -a -s '-screen 0 1280x2048x24'), frame logic and drawing together
  median_ms_540x960, p99_ms_540x960      the most crowded level of each mode (named in the label)
  median_ms_1080x1920, p99_ms_1080x1920  the same levels at twice the size
  picker_fps, picker_p99_ms               dragging the level picker at 540x960
StartUpAndMemory       a probe process against a bare SDL window of the same size (needs a display)
  bare_window_ms, first_picture_ms, main_menu_ms, all_worlds_ms   time from start to each milestone
  *_MiB                                    peak resident memory by then

Google Benchmark's own options follow.
)";

void PrintHelp() {
    std::cout << figures;
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gridlash;

    // The report keeps the standard output to itself: the game prints the name of each scene there.
    std::ostream report(std::cout.rdbuf());
    Log::SetSink([](Log::Level, const std::string&) {});
    const bool isProbe = argc == 2 && std::string_view(argv[1]) == "--probe";
    if (!isProbe) {
        benchmark::Initialize(&argc, argv, PrintHelp);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    }
    std::cout.setstate(std::ios::failbit);
    if (isProbe) return Bench::RunStartUpProbe();

    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    reporter.SetOutputStream(&report);
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gridlash-bench: {}\n", error.what());
        return 1;
    }
}
