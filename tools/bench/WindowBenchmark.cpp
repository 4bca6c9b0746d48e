#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

#include "app/DesktopGame.h"
#include "bench/Bench.h"
#include "drive/Inspection.h"
#include "drive/TapAim.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "frame/levels/GameplayeHelper.h"
#include "screens/level/LevelInfoPanel.h"

namespace gridlash::Bench {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double defaultLimit = 10;
constexpr int framesOfAiming = 10;

/// The game as `gridlash` runs it, in a window on the real clock, with a finger that follows a plan. Each
/// frame's work, from its first look at the events to its sleep, goes to standard output with the name of
/// the screen that it showed, then the game thread's processor time in it, then the pixels that it sent to
/// the window's device in screens: "menu 4.210 2.905 2.817". The processor time tells a frame that waited
/// for a busy machine from one that had more to do.
class PacedPlay {
public:
    explicit PacedPlay(const Options& options) : game(options) {
        Scene::ActiveSceneChanged.Add({&game, [this](const std::string&) { switchedScene = true; }});
    }

    /// Names the screen of the frames that follow; empty leaves them out.
    void Show(std::string name) { screenName = std::move(name); }

    void Frame() {
        game.SleepUntilDue();
        const auto start = Clock::now();
        const double startOnThread = ThreadMilliseconds();
        const double pixelsBefore = game.GetWindow().PixelsSent();
        const bool going = game.RunDueFrame();
        const double milliseconds = MillisecondsSince(start);
        const double onThread = ThreadMilliseconds() - startOnThread;
        const Vec2 screen = Screen::Size();
        const double screens = (game.GetWindow().PixelsSent() - pixelsBefore) / (screen.x * screen.y);
        if (!going) throw ScriptError("the game ended");
        // A scene is switched behind a still overlay: that frame and the first of the new scene are left out.
        const bool switching = switchedScene || justSwitched;
        justSwitched = std::exchange(switchedScene, false);
        if (!switching && !screenName.empty())
            std::printf("%s %.3f %.3f %.3f\n", screenName.c_str(), milliseconds, onThread, screens);
    }

    void Wait(double seconds) {
        WaitFor([] { return false; }, seconds);
    }

    /// Runs frames until `done` holds, for `limit` seconds of real time at most.
    bool WaitFor(const std::function<bool()>& done, double limit = defaultLimit) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(limit));
        while (!done()) {
            if (Clock::now() >= end) return false;
            Frame();
        }
        return true;
    }

    void Until(const std::string& target, double limit = defaultLimit) {
        if (!WaitFor([&] { return Inspection::Exists(target); }, limit))
            throw ScriptError(target + " did not come");
    }

    /// Waits until the button could be pressed, and at rest.
    TapAim Settled(const std::string& target) {
        TapAim aim(target, {});
        if (!WaitFor([&] { return aim.Settle(); })) throw ScriptError(target + ": " + aim.Obstacle());
        return aim;
    }

    void Tap(const std::string& target) {
        const TapAim aim = Settled(target);
        Press(aim.Point());
        Release();
    }

    void Press(Vec2 position) {
        Input::ReportMove(position);
        Input::ReportButton(true);
        Frame();
    }

    void Move(Vec2 position) {
        Input::ReportMove(position);
        Frame();
    }

    void Release() {
        Input::ReportButton(false);
        Frame();
    }

    void Back() {
        Input::ReportKey(Input::Key::Back);
        Frame();
    }

    void Shoot(Vec2 worldPoint) {
        Press(Camera::Main()->WorldToScreen(worldPoint));
        for (int frame = 0; frame < framesOfAiming; ++frame) Frame();
        Release();
    }

    void OpenScene(const std::string& name) {
        Scene::Load(name);
        Frame();
    }

    /// Returns once the level takes shots.
    void OpenLevel(GameMode mode, int number) {
        if (!GameplayeHelper::InitializeGameData(mode, number)) throw ScriptError("there is no such level");
        LevelInfoPanel::lastLevelID = -1;
        OpenScene("GameRoom");
        Frame();
        if (Inspection::Exists("TutorialController")) Tap("TutorialController.OnOkButtonPressed");
        const auto takesShots = [] {
            return Inspection::Exists("InputController") &&
                   Inspection::Read("InputController.inputEnabled").AsBool();
        };
        if (!WaitFor(takesShots)) throw ScriptError("the level does not take shots");
    }

private:
    DesktopGame game;
    std::string screenName;
    bool switchedScene = false;
    bool justSwitched = false;
};

/// Seconds that an open screen is watched.
constexpr double watched = 3;

void DragThePicker(PacedPlay& play) {
    constexpr int drags = 12;
    constexpr int framesPerDrag = 30;
    for (int drag = 0; drag < drags; ++drag) {
        const float direction = drag < drags / 2 ? 1 : -1;
        Vec2 finger = Screen::Size() * Vec2(0.5f, 0.5f - direction / 4);
        play.Press(finger);
        for (int frame = 0; frame < framesPerDrag; ++frame) {
            finger.y += direction * Screen::Size().y / 2 / framesPerDrag;
            play.Move(finger);
        }
        play.Release();
    }
}

/// An end panel from its coming, through its arrival until its button is at rest, and open for a while.
void WatchEndPanel(PacedPlay& play, const std::string& name, const std::string& panel,
                   const std::string& button) {
    play.Until(panel, 20);
    play.Show(name);
    play.Settled(button);
    play.Wait(watched);
}

/// The skins screen once more: a ball drawn by the lottery and put on, then a cap bought with coins.
void DrawAndBuy(PacedPlay& play) {
    play.Show("lottery");
    play.Tap("MainMenuController.OnSkinsMenuButtonPressed");
    play.Wait(1);
    play.Tap("BallTab");
    play.Tap("SkinLotteryButton.DrawNewSkin");
    play.Until("UI_CabinetRewardPanelController");
    play.Wait(watched);
    play.Tap("PutOn");
    play.WaitFor([] { return !Inspection::Exists("UI_CabinetRewardPanelController"); });
    play.Show("purchase");
    play.Tap("HairTab");
    play.Tap("Skin Button skin001");
    play.Tap("SkinsMenu.BuyButtonPressed");
    play.Wait(watched);
    play.Tap("SkinsMenu.OnBackAction");
    play.WaitFor([] { return !Inspection::Exists("SkinsMenu"); });
}

/// The screens that a player watches, in an order that a player might come to them. The menu, the panels
/// and the skins screen come first, as the window check plays them in the real game.
void VisitTheScreens(PacedPlay& play, bool freshProfile) {
    constexpr double longestLaunch = 60;
    if (!play.WaitFor([] { return Scene::ActiveName() == "MainMenu"; }, longestLaunch))
        throw ScriptError("the launch never ended");
    // A fresh profile is asked for consent first.
    if (freshProfile) {
        play.Until("RODOInfoPanelController");
        play.Tap("AgreeButton");
    }
    play.Wait(1);

    play.Show("menu");
    play.Wait(watched);

    play.Show("mode_panel");
    play.Tap("ModesButton");
    play.Wait(watched);
    play.Back();
    play.Wait(1);

    play.Show("options");
    play.Tap("OptionsButton");
    play.Wait(watched);
    play.Tap("OptionsPanelController.OnOptionExit");
    play.Wait(1);

    play.Show("skins");
    play.Tap("MainMenuController.OnSkinsMenuButtonPressed");
    play.Wait(watched);
    play.Tap("SkinsMenu.OnBackAction");
    play.WaitFor([] { return !Inspection::Exists("SkinsMenu"); });

    play.Show("picker");
    play.Tap("MainMenuController.OnLevelsButtonPressed");
    play.Wait(1);
    DragThePicker(play);
    play.Tap("UI_LevelPicker.ExitLvlPicker");
    play.Wait(1);

    // A level won by one shot, which does not depend on the length of the frames.
    play.Show("");
    play.OpenLevel(GameMode::Standard, 2);
    play.Show("level");
    play.Shoot({-1.984f, -2.096f});
    WatchEndPanel(play, "win_panel", "UI_WinPanel", "UI_WinPanel.NextButtonPressed");

    play.Show("");
    play.OpenLevel(GameMode::Standard, 1);
    play.Show("level");
    for (int shot = 0; shot < 4; ++shot) {
        play.Shoot({-4, 4});
        play.Wait(0.5);
    }
    WatchEndPanel(play, "lose_panel", "UI_LosePanel", "UI_LosePanel.restartButtonPressed");

    play.Show("");
    play.OpenScene("MainMenu");
    play.Wait(1);
    DrawAndBuy(play);

    play.Show("achievements");
    play.Tap("AchievementsButton");
    play.Wait(watched);
    play.Show("cabinets");
    play.Tap("CabinetsTab");
    play.Wait(watched);
}

/// The work of each frame of a screen in milliseconds, and the pixels that it sent in screens.
struct ScreenFrames {
    std::vector<double> milliseconds;
    std::vector<double> fill;
};

using Frames = std::map<std::string, ScreenFrames>;

/// Runs the probe process at one size and gathers its frames by screen. Its standard error is ours.
std::optional<Frames> FramesAt(Vec2 size) {
    const std::string programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string command = fmt::format("'{}/gridlash-bench' --window {}x{}", programs, size.x, size.y);
    std::FILE* const output = popen(command.c_str(), "r");
    if (!output) return std::nullopt;
    Frames frames;
    char screen[64];
    double milliseconds = 0;
    double onThread = 0;
    double fill = 0;
    while (std::fscanf(output, "%63s %lf %lf %lf", screen, &milliseconds, &onThread, &fill) == 4) {
        frames[screen].milliseconds.push_back(milliseconds);
        frames[screen].fill.push_back(fill);
    }
    if (pclose(output) != 0) return std::nullopt;
    return frames;
}

void FramesInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display: try xvfb-run");
    for (auto _ : state) {
        for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 1920)}) {
            const std::string name = fmt::format("{}x{}", size.x, size.y);
            const std::optional<Frames> frames = FramesAt(size);
            if (!frames) return state.SkipWithError(("the game failed in the window at " + name).c_str());
            std::vector<double> all;
            for (const auto& [screen, seen] : *frames) {
                const std::vector<double>& times = seen.milliseconds;
                state.counters[fmt::format("{}_median_ms_{}", screen, name)] = Percentile(times, 50);
                state.counters[fmt::format("{}_p99_ms_{}", screen, name)] = Percentile(times, 99);
                state.counters[fmt::format("{}_worst_ms_{}", screen, name)] = Percentile(times, 100);
                state.counters[fmt::format("{}_fill_{}", screen, name)] = Percentile(seen.fill, 50);
                all.insert(all.end(), times.begin(), times.end());
            }
            state.counters["median_ms_" + name] = Percentile(all, 50);
            state.counters["p99_ms_" + name] = Percentile(all, 99);
        }
    }
}

}  // namespace

int RunWindowProbe(Vec2 size, const std::filesystem::path& profile) {
    const TemporaryFolder data;
    try {
        if (!profile.empty()) std::filesystem::copy(profile, data.Path());
        PacedPlay play({.dataFolder = data.Path(), .size = size, .language = "en"});
        if (Screen::Size() != size) {
            std::fprintf(stderr, "the display is too small for %gx%g: try a larger one\n", size.x, size.y);
            return 1;
        }
        VisitTheScreens(play, profile.empty());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

BENCHMARK(FramesInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace gridlash::Bench
