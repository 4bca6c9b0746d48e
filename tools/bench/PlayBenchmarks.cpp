#include <algorithm>
#include <numeric>
#include <ranges>

#include <malloc.h>

#include "bench/Bench.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DES.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedFiles.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Device.h"

namespace gridlash::Bench {
namespace {

constexpr double frameMilliseconds = 1000.0 / Driver::framesPerSecond;

double Sum(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0);
}

struct LevelTimes {
    std::filesystem::path script;
    std::vector<double> frames;
    /// The game thread's processor time in each frame.
    std::vector<double> processor;
    /// Profile and progress files that the level asked to save, a file once a frame.
    int saves = 0;
    /// Running colliders once the level takes shots.
    std::size_t colliders = 0;

    double MeanFrame() const { return Sum(frames) / static_cast<double>(frames.size()); }
    double WorstFrame() const { return std::ranges::max(frames); }
    double WorstProcessorTime() const { return std::ranges::max(processor); }
    std::string Name() const {
        return script.parent_path().filename().string() + " " + script.stem().string();
    }
};

std::size_t RunningColliders() {
    return std::ranges::count_if(Scene::FindAll<Collider>(), &Collider::IsRunning);
}

/// Every level played once without drawing, the busiest first.
const std::vector<LevelTimes>& AllLevelTimes() {
    static const std::vector<LevelTimes> times = [] {
        std::vector<LevelTimes> measured;
        for (const auto& script : LevelScripts()) {
            const int savesBefore = SavedFiles::RequestedCount();
            LevelTimes& level = measured.emplace_back(script);
            // Counted before the first frame is timed, once the level takes shots.
            FrameTimes times = Replay(script, [&] {
                if (level.colliders == 0) level.colliders = RunningColliders();
            });
            level.frames = std::move(times.wall);
            level.processor = std::move(times.processor);
            level.saves = SavedFiles::RequestedCount() - savesBefore;
        }
        std::ranges::sort(measured, std::greater(), &LevelTimes::MeanFrame);
        return measured;
    }();
    return times;
}

/// How far the worst frame of the slowest level must lie above the next level's to name it.
constexpr double standingOut = 1.5;

/// The level of the worst frame, where that frame is well clear of every other level's worst, on the clock
/// and in the game thread's processor time alike. A worst frame is often a stray wait of the process rather
/// than the level's own work, which the processor time leaves out; then no level stands out, and naming one
/// would name another level in each run. A replay would not tell: what a level pays the first time it is
/// played, it does not pay again.
const LevelTimes* Slowest() {
    std::vector<const LevelTimes*> levels;
    for (const LevelTimes& level : AllLevelTimes()) levels.push_back(&level);
    std::ranges::sort(levels, std::greater(), &LevelTimes::WorstFrame);
    const LevelTimes& slowest = *levels.front();
    for (const LevelTimes* other : levels | std::views::drop(1)) {
        if (slowest.WorstFrame() < standingOut * other->WorstFrame() ||
            slowest.WorstProcessorTime() < standingOut * other->WorstProcessorTime())
            return nullptr;
    }
    return &slowest;
}

const LevelTimes& MostCrowded() {
    return *std::ranges::max_element(AllLevelTimes(), {}, &LevelTimes::colliders);
}

constexpr std::size_t ranked = 10;

void PrintRanking(const char* title, std::vector<const LevelTimes*> levels, auto figure) {
    std::ranges::sort(levels, std::greater(), figure);
    fmt::print(stderr, "{}\n", title);
    for (const LevelTimes* level : levels | std::views::take(ranked)) {
        fmt::print(stderr, "  {:<14} mean {:6.3f} ms  worst {:7.3f} ms  {:4} colliders  {:3} saves\n",
                   level->Name(), level->MeanFrame(), level->WorstFrame(), level->colliders, level->saves);
    }
}

/// The levels that cost the most, to standard error: the report keeps standard output to itself.
void PrintRankings() {
    std::vector<const LevelTimes*> levels;
    for (const LevelTimes& level : AllLevelTimes()) levels.push_back(&level);
    PrintRanking("Levels by their mean frame:", levels,
                 [](const LevelTimes* level) { return level->MeanFrame(); });
    PrintRanking("Levels by their worst frame:", levels,
                 [](const LevelTimes* level) { return level->WorstFrame(); });
}

void FramesWithoutDrawing(benchmark::State& state) {
    for (auto _ : state) AllLevelTimes();
    const LevelTimes& busiest = AllLevelTimes().front();
    std::vector<double> all;
    for (const LevelTimes& level : AllLevelTimes())
        all.insert(all.end(), level.frames.begin(), level.frames.end());

    const LevelTimes* slowest = Slowest();
    const LevelTimes& crowded = MostCrowded();

    state.SetLabel(fmt::format("busiest: {}, slowest: {}, most crowded: {} ({} colliders)", busiest.Name(),
                               slowest ? slowest->Name() : "none stands out", crowded.Name(),
                               crowded.colliders));
    state.counters["busiest_p99_ms"] = Percentile(busiest.frames, 99);
    state.counters["busiest_worst_ms"] = busiest.WorstFrame();
    state.counters["busiest_times_real_time"] = frameMilliseconds / busiest.MeanFrame();
    if (slowest) {
        state.counters["slowest_worst_ms"] = slowest->WorstFrame();
        state.counters["slowest_mean_ms"] = slowest->MeanFrame();
    }
    state.counters["crowded_p99_ms"] = Percentile(crowded.frames, 99);
    state.counters["crowded_worst_ms"] = crowded.WorstFrame();
    state.counters["all_p99_ms"] = Percentile(all, 99);
    state.counters["all_worst_ms"] = Percentile(all, 100);
    state.counters["all_times_real_time"] = frameMilliseconds * static_cast<double>(all.size()) / Sum(all);
    state.counters["all_frames"] = static_cast<double>(all.size());
    state.counters["busiest_saves"] = busiest.saves;
    double saves = 0;
    for (const LevelTimes& level : AllLevelTimes()) saves += level.saves;
    state.counters["saves_per_level_mean"] = saves / static_cast<double>(AllLevelTimes().size());
    state.counters["saves_per_level_max"] = std::ranges::max(AllLevelTimes(), {}, &LevelTimes::saves).saves;
    PrintRankings();
}

void RestartingALevel(benchmark::State& state) {
    const std::filesystem::path& script = AllLevelTimes().front().script;
    Replay(script);
    const std::string opening = LevelLine(script);
    for (auto _ : state) Game().RunScript(opening);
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
    std::vector<double> onDisk;
    std::vector<double> bare;
    for (auto _ : state) {
        // What the frame pays: the ask, and the hand-over at its end.
        auto start = Clock::now();
        preferences.Save();
        SavedFiles::EndFrame();
        saves.push_back(MillisecondsSince(start));
        SavedFiles::WaitForWriting();
        onDisk.push_back(MillisecondsSince(start));

        start = Clock::now();
        Files::Write(Device::DataFolder() / "bare", DES::EncryptToBase64(json, UserPreferences::DESKey()));
        bare.push_back(MillisecondsSince(start));
    }
    state.counters["bytes"] = static_cast<double>(json.size());
    state.counters["save_ms"] = Percentile(saves, 50);
    state.counters["on_disk_ms"] = Percentile(onDisk, 50);
    state.counters["bare_ms"] = Percentile(bare, 50);
    state.counters["ratio"] = Percentile(onDisk, 50) / Percentile(bare, 50);
}

}  // namespace

BENCHMARK(FramesWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RestartingALevel)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(SavingTheProfile)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(HeapOverLevelLoads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace gridlash::Bench
