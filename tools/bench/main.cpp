/*
 * Runs the registered benchmarks, or acts as one of two probe processes when the command line asks
 * for it, and keeps the report apart from what the game prints. The report stream borrows the
 * buffer of std::cout, which is then put into a failed state: later writes through std::cout
 * vanish while the report still reaches the standard output. The order in main matters for this:
 * the report stream is made and the help can be printed before the silencing, and the probes and
 * benchmarks start after it.
 */
#include <iostream>

#include "bench/Bench.h"
#include "engine/core/Log.h"

namespace {

// Printed exactly as written, line breaks and indentation included, since it is a raw string. A
// closing parenthesis straight before a double quote would end it early, so the text must not
// contain that pair.
constexpr const char* figures = R"(gridlash-bench: how fast the game is where a player feels it.

The undrawn figures play each level by its winning script from the moment it takes shots up to its win
panel, on the virtual clock of gridlash-drive, so every run plays the same frames; the window figures run
the game's own loop on the real clock. A frame's time is the work of the game thread: input, physics
steps, components, routines, handing saves to the writing thread, destruction and layout, and drawing
where the figure says so. Figures in ms are wall-clock milliseconds a frame; at 60 frames a second a frame
has 16.7 ms.

FramesWithoutDrawing   every level's solution, nothing drawn. Between frames, outside them, the run waits
                       in real time until what a frame saved is on the disk, so a slow disk slows the run
                       but plays the same frames
  all_p99_ms, all_worst_ms          the 99th percentile and the worst of all their frames
  all_frames                        how many frames that is: the same in every run
  all_times_real_time               how many times faster than real time they run on average
  busiest_*                         the level of the highest mean frame (named in the label)
  slowest_worst_ms, slowest_mean_ms the level of the worst single frame, named only where it stands out:
                                    when its worst frame is at least 1.5 times the worst frame of any
                                    other level, on the clock and in the game thread's processor time
                                    alike. A worst frame is often a stray wait of the process rather
                                    than the level's own work, which the processor time leaves out;
                                    then no level is named, and the label says that none stands out
  crowded_p99_ms, crowded_worst_ms  the level with the most colliders when it takes shots (named)
  saves_per_level_mean, saves_per_level_max, busiest_saves
                                    profile and progress files that a level asks to save, each file
                                    counted once in each frame that asks for it, however the writing
                                    thread merges them: the same in every run
  Standard error lists the ten levels of the highest mean and of the worst frame, with their saves.
RestartingALevel       opening the busiest level again until it takes shots; the time is one restart
SavingTheProfile       what a frame pays for a save of the profile, the ask and the hand-over at the
  frame's end (save_ms); the time until it is on disk (on_disk_ms) against writing the same encrypted
  bytes bare (bare_ms), and ratio = on_disk_ms / bare_ms; bytes is the size of the profile's JSON
ReadingAProfileOfManyKeys/N   reading a profile of N keys: the time grows with the size
HeapOverLevelLoads     growth_bytes: heap still in use after 1000 more level loads; a leak shows here
FramesInAWindow        the game as gridlash runs it: its own loop in a real window, paced to 60 frames a
                       second with its sleeps, with sound and the banner advert as the settings give, on
                       a fresh profile. A process of its own at each size (needs a display larger than
                       1080x1920: xvfb-run -a -s '-screen 0 1280x2048x24') is played through the screens
                       that a player watches. A frame's time is the game thread's work from the frame's
                       first look at the events to its sleep. The frame that switches scenes behind the
                       still loading overlay and the first frame of the new scene are left out.
  SCREEN_median_ms_WxH, SCREEN_p99_ms_WxH, SCREEN_worst_ms_WxH   for each screen, at 540x960 and 1080x1920:
    menu          the main menu, idle for 3 s
    mode_panel    the modes panel: its opening, 3 s open, and its closing by the back key
    options       the options panel: its opening, 3 s, and its closing
    picker        the level picker: its opening, twelve drags of half a screen, and its closing
    level         Standard 2 from its winning shot, and Standard 1 from its first of four missing shots,
                  up to their end panels
    win_panel     the win panel from its coming, through its arrival until its button is at rest, and 3 s
    lose_panel    the same for the panel of Standard 1 out of shots
    skins         the skins screen: its opening, 3 s, and its closing
    lottery       the skins screen again: its opening, a ball drawn by the lottery, the prize panel for
                  3 s, putting it on
    purchase      a cap bought with coins, 3 s after, and the screen's closing
    achievements, cabinets   the trophies screen on either tab, 3 s each
  SCREEN_fill_WxH   the median over the screen's frames of the pixels that a frame sent to the window's
                    graphics device, counted in screens: every triangle's pixels inside its clip, on the
                    screen and in the textures that cameras draw into, as the device itself counts them
                    (GraphicsDevice::PixelsSent), so the game's own window counts alike. A screen's clear
                    is not counted. It is the work of a software driver, and it hardly varies from run to run
  median_ms_WxH, p99_ms_WxH         all the frames of all the screens at that size
  How it was checked: tools/bench/check-window plays build/gridlash with the frame probe of tools/probe
  (preloaded; it logs each frame from its first event poll to its sleep, with the game thread's processor
  time, and the files that the game opens) by xdotool through all twelve screens in this order, and runs
  this benchmark's window process at the same size from the same profile on the same build, the two
  taking turns to go first. Each span of the game begins where the script acts or where the end panel's
  sound is first opened; the levels are reached through Play and the picker, outside the spans, and the
  end panels are held for as long as the benchmark waits for their buttons to settle.
  In two checks of two runs at each size on a quiet machine (fewer than 3 of its 15 cores busy beside
  it), the medians of each screen's median agreed within 18 % at both sizes, and the p99s within 15 % at
  540x960 and within 17 % at 1080x1920. The game thread's processor time a frame agreed within 19 %, but
  for the cabinets at 540x960, which the benchmark read 2 % high in one check and 22 % in the other
  (1.8 ms against 1.5 ms, the shortest frames of all). A frame's wall-clock work is two to six times its
  processor time, as the game thread waits for the software renderer's threads, which share the machine:
  on a busy machine the two sides differ as much as the load on them does, by 20 to 60 %. Run it more
  than once, on as quiet a machine as can be had.
StartUpAndMemory       a probe process against a bare SDL window of the same size (needs a display)
  bare_window_ms, first_picture_ms, main_menu_ms, skins_ms, all_worlds_ms   time from start to each milestone
  *_MiB                                    peak resident memory by then: skins comes straight from the
                                           menu with each tab visited, all_worlds after the picker and
                                           a win in each world

Google Benchmark's own options follow.
)";

// Stands in for the library's own help when --help is given, so it has to ask for the library's
// option list itself. It writes through std::cout and therefore works only until main silences
// that.
void PrintHelp() {
    std::cout << figures;
    benchmark::PrintDefaultHelp();
}

}  // namespace

// Exits with 2 for a command line it cannot use, with 1 when an exception ends the benchmarks, and
// otherwise with 0 or whatever the chosen probe returns.
int main(int argc, char** argv) {
    using namespace gridlash;

    // The report keeps the standard output to itself: the game prints the name of each scene there.
    std::ostream report(std::cout.rdbuf());
    Log::SetSink([](Log::Level, const std::string&) {});
    // The count is tested first, so argv[1] is read only where it exists. With a further argument,
    // --probe is no longer taken for the probe and goes to the benchmark library, which does not
    // know it, so the run ends with 2.
    const bool isProbe = argc == 2 && std::string_view(argv[1]) == "--probe";
    // A size must follow and one more argument may: "--window 540x960" gives an argc of 3, and the
    // extra argument makes it 4.
    const bool isWindowProbe = (argc == 3 || argc == 4) && std::string_view(argv[1]) == "--window";
    if (!isProbe && !isWindowProbe) {
        // Takes the options it knows out of argv and lowers argc, so both probe flags have to be
        // worked out beforehand. Given --benchmark_filter=Heap --foo, argc falls from 3 to 2, and
        // the next line reports --foo and ends the run.
        benchmark::Initialize(&argc, argv, PrintHelp);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    }
    // With the fail bit set, each insertion into std::cout does nothing, while its buffer stays
    // usable for the report stream, which keeps a state of its own. A later std::cout.clear()
    // would let the game's output into the report.
    std::cout.setstate(std::ios::failbit);
    if (isProbe) return Bench::RunStartUpProbe();
    if (isWindowProbe) {
        float width = 0;
        float height = 0;
        // Both numbers have to be converted: "540x960" gives 540 and 960, while "540" converts
        // only one and ends the run with 2.
        if (std::sscanf(argv[2], "%fx%f", &width, &height) != 2) return 2;
        return Bench::RunWindowProbe(Vec2(width, height), argc == 4 ? argv[3] : "");
    }

    // OO_None asks for neither colour nor a table of counters, so the output is the same plain
    // text on a terminal and in a file.
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    // By default the reporter writes to std::cout, where its output would now be lost, so it must
    // get the other stream before the run.
    reporter.SetOutputStream(&report);
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        // Goes to standard error, so that the message neither mixes with the report nor meets the
        // silenced std::cout.
        fmt::print(stderr, "gridlash-bench: {}\n", error.what());
        return 1;
    }
}
