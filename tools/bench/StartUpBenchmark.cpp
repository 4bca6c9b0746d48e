/*
 * Measures how long a newly started process takes to reach its milestones, and its peak memory at
 * each. The benchmark starts the programs through a pipe; RunStartUpProbe plays through the
 * screens in such a process and prints a line per milestone. Observe stamps each line as it
 * arrives, so the times include starting the process.
 */
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "app/DesktopGame.h"
#include "bench/Bench.h"
#include "bench/ProbeReport.h"
#include "collections/skins/SkinTypeButton.h"
#include "drive/TemporaryFolder.h"
#include "engine/scene/Scene.h"
#include "frame/core/BackManager.h"
#include "frame/flow/GameController.h"
#include "frame/levels/GameplayeHelper.h"
#include "frame/profile/UserPreferences.h"
#include "screens/menu/MainMenuController.h"

namespace gridlash::Bench {
namespace {

using Readings = std::map<std::string, std::vector<double>>;

/// Runs a probe, noting when each of its milestones comes and how much memory it has used by then.
void Observe(const std::string& command, Readings& readings) {
    const auto start = Clock::now();
    const std::unique_ptr<std::FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    char milestone[64];
    // Stops at the end of the output or at the first text that is not a word and a number. The
    // width 63 leaves room for the terminator.
    for (double mebibytes = 0; std::fscanf(output.get(), "%63s %lf", milestone, &mebibytes) == 2;) {
        readings[fmt::format("{}_ms", milestone)].push_back(MillisecondsSince(start));
        readings[fmt::format("{}_MiB", milestone)].push_back(mebibytes);
    }
}

void StartUpAndMemory(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display: try xvfb-run");
    const std::string programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    Readings readings;
    for (auto _ : state) {
        Observe(fmt::format("'{}/gridlash-bare-window'", programs), readings);
        Observe(fmt::format("'{}/gridlash-bench' --probe 2>/dev/null", programs), readings);
    }
    // With two iterations the index is 0.5 * 1, cut to 0, so the lower of the two readings is
    // reported.
    for (const auto& [name, values] : readings) state.counters[name] = Percentile(values, 50);
}

}  // namespace

int RunStartUpProbe() {
    const TemporaryFolder data;
    DesktopGame game({.dataFolder = data.Path(), .size = Vec2(540, 960)});
    game.RunFrame();
    ReportMilestone("first_picture");

    while (Scene::ActiveName() != "MainMenu") {
        Profile().RODOAccepted = true;
        game.RunFrame();
    }
    game.RunFrame();
    ReportMilestone("main_menu");

    const auto show = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) game.RunFrame();
    };
    constexpr int framesPerScreen = 70;
    // Each milestone reports the peak so far: the skins screen comes straight from the menu, so that its
    // figure is its own.
    Scene::Find<MainMenuController>()->Owner().Send("OnSkinsMenuButtonPressed");
    show(framesPerScreen);
    // Handles rather than bare pointers, because frames run between the presses and a button may
    // be gone by its turn; it is then skipped.
    std::vector<Handle<SkinTypeButton>> tabs;
    for (SkinTypeButton* tab : Scene::FindAll<SkinTypeButton>()) tabs.emplace_back(tab);
    for (const Handle<SkinTypeButton>& tab : tabs) {
        if (!tab) continue;
        tab->ButtonPressed();
        show(framesPerScreen);
    }
    ReportMilestone("skins");
    BackManager::instance()->InvokeBackAction();
    show(framesPerScreen / 2);

    Scene::Find<MainMenuController>()->Owner().Send("OnLevelsButtonPressed");
    show(framesPerScreen);
    BackManager::instance()->InvokeBackAction();
    show(framesPerScreen / 2);
    // The level is chosen before its scene loads, and the controller is looked up after 70 frames
    // there. Each pass runs 70 + 210 = 280 frames, the longer part after the win.
    for (const int lastOfWorld : {20, 40, 60, 80}) {
        GameplayeHelper::InitializeGameData(GameMode::Standard, lastOfWorld);
        Scene::Load("GameRoom");
        show(framesPerScreen);
        Scene::Find<GameController>()->WinGame();
        show(3 * framesPerScreen);
    }
    ReportMilestone("all_worlds");
    return 0;
}

BENCHMARK(StartUpAndMemory)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace gridlash::Bench
