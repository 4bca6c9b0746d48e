#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <malloc.h>

#include "bench/Bench.h"
#include "engine/core/Screen.h"
#include "engine/storage/DES.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedFiles.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace gridlash::Bench {
namespace {

constexpr double frameMilliseconds = 1000.0 / Driver::framesPerSecond;

double Sum(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0);
}

struct LevelTimes {
    std::filesystem::path script;
    std::vector<double> frames;
    /// Profile and progress files written while it was played.
    int saves = 0;

    double MeanFrame() const { return Sum(frames) / static_cast<double>(frames.size()); }
    std::string Name() const {
        return script.parent_path().filename().string() + " " + script.stem().string();
    }
};

/// Every level played once without drawing, the busiest first.
const std::vector<LevelTimes>& AllLevelTimes() {
    static const std::vector<LevelTimes> times = [] {
        std::vector<LevelTimes> measured;
        for (const auto& script : LevelScripts()) {
            const int savesBefore = SavedFiles::WrittenCount();
            std::vector<double> frames = Replay(script);
            SavedFiles::Flush();
            measured.push_back({script, std::move(frames), SavedFiles::WrittenCount() - savesBefore});
        }
        std::ranges::sort(measured, std::greater(), &LevelTimes::MeanFrame);
        return measured;
    }();
    return times;
}

void FramesWithoutDrawing(benchmark::State& state) {
    for (auto _ : state) AllLevelTimes();
    const LevelTimes& busiest = AllLevelTimes().front();
    std::vector<double> all;
    for (const LevelTimes& level : AllLevelTimes())
        all.insert(all.end(), level.frames.begin(), level.frames.end());

    state.SetLabel("busiest: " + busiest.Name());
    state.counters["busiest_p99_ms"] = Percentile(busiest.frames, 99);
    state.counters["busiest_worst_ms"] = Percentile(busiest.frames, 100);
    state.counters["busiest_times_real_time"] = frameMilliseconds / busiest.MeanFrame();
    state.counters["all_p99_ms"] = Percentile(all, 99);
    state.counters["all_worst_ms"] = Percentile(all, 100);
    state.counters["all_times_real_time"] = frameMilliseconds * static_cast<double>(all.size()) / Sum(all);
    state.counters["busiest_saves"] = busiest.saves;
    double saves = 0;
    for (const LevelTimes& level : AllLevelTimes()) saves += level.saves;
    state.counters["saves_per_level_mean"] = saves / static_cast<double>(AllLevelTimes().size());
    state.counters["saves_per_level_max"] = std::ranges::max(AllLevelTimes(), {}, &LevelTimes::saves).saves;
}

void RestartingALevel(benchmark::State& state) {
    Replay(AllLevelTimes().front().script);
    for (auto _ : state) {
        Game().OpenScene("GameRoom");
        Game().RunFrames(1);
    }
}

void HeapOverLevelLoads(benchmark::State& state) {
    constexpr int loads = 1000;
    const auto loadLevels = [] {
        for (int load = 0; load < loads; ++load) Game().OpenLevel(GameMode::Standard, 2 + load % 3);
        return static_cast<double>(mallinfo2().uordblks);
    };
    const double warm = loadLevels();
    for (auto _ : state) state.counters["growth_bytes"] = loadLevels() - warm;
}

void SavingTheProfile(benchmark::State& state) {
    Game();
    UserPreferences& preferences = *UserPreferences::instance();
    const std::string json = ToJson(preferences.playerData).Dump();
    std::vector<double> saves;
    std::vector<double> bare;
    for (auto _ : state) {
        auto start = Clock::now();
        preferences.SaveNow();
        saves.push_back(MillisecondsSince(start));

        start = Clock::now();
        Files::Write(Device::DataFolder() / "bare", DES::EncryptToBase64(json, UserPreferences::DESKey()));
        bare.push_back(MillisecondsSince(start));
    }
    state.counters["bytes"] = static_cast<double>(json.size());
    state.counters["save_ms"] = Percentile(saves, 50);
    state.counters["bare_ms"] = Percentile(bare, 50);
    state.counters["ratio"] = Percentile(saves, 50) / Percentile(bare, 50);
}

void ReportDrawn(benchmark::State& state, const char* what, const std::vector<double>& frames) {
    state.counters[fmt::format("{}_fps", what)] = 1000 * static_cast<double>(frames.size()) / Sum(frames);
    state.counters[fmt::format("{}_p99_ms", what)] = Percentile(frames, 99);
}

std::vector<double> ScrollThePicker(Window& window) {
    constexpr int drags = 12;
    constexpr int framesPerDrag = 30;
    Game().RunScript("scene MainMenu\ntap MainMenuController.OnLevelsButtonPressed\nwait 1");
    std::vector<double> frames;
    for (int drag = 0; drag < drags; ++drag) {
        const float direction = drag < drags / 2 ? 1 : -1;
        Vec2 finger = Screen::Size() * Vec2(0.5f, 0.5f - direction / 4);
        Game().Press(finger);
        for (int frame = 0; frame < framesPerDrag; ++frame) {
            const auto start = Clock::now();
            finger.y += direction * Screen::Size().y / 2 / framesPerDrag;
            Game().Move(finger);
            window.Draw();
            frames.push_back(MillisecondsSince(start));
        }
        Game().Release();
    }
    return frames;
}

void FramesInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display: try xvfb-run");
    const std::filesystem::path& busiest = AllLevelTimes().front().script;
    Window window("Gridlash", Vec2(540, 960), {});
    for (auto _ : state) {
        ReportDrawn(state, "picker", ScrollThePicker(window));
        ReportDrawn(state, "level", Replay(busiest, [&] { window.Draw(); }));
    }
}

}  // namespace

BENCHMARK(FramesWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RestartingALevel)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(SavingTheProfile)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(HeapOverLevelLoads)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FramesInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace gridlash::Bench
