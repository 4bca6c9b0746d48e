/*
 * Picks levels by mode and number and does one of four things with them: checks a stored script,
 * searches for one, rates the level by random plays or draws a picture. The first three go through
 * ForEachLevel, where a level's job runs in a forked copy of the launched game and reports by the
 * text it returns or by throwing. What a job does to the game is thus gone afterwards, whereas a
 * script it writes stays.
 */
#include "levels/LevelsTool.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "collections/achievements/AchievementsEventHandler.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "frame/levels/GameModeDataManager.h"
#include "levels/Check.h"
#include "levels/Forks.h"
#include "levels/Sheet.h"

namespace gridlash {
namespace {

/// Spares each of the thousands of plays of a search what has no say in the outcome: reading the same files
/// again, and the achievements, which save the profile at every ricochet.
void LightenPlays() {
    // Both callers do this before they fork, so that the copies inherit the loaded templates.
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    for (const char* folder : {"Prefabs/Effects", "Prefabs/Shots"}) {
        for (const std::string& path : Resources::List(folder, ".json"))
            Template(path).Create({.parent = &shelf});
    }
    AchievementsEventHandler::instance()->Owner().Destroy();
}

}  // namespace

LevelsTool::LevelsTool(const Options& options, Request asked)
    : request(std::move(asked)), driver(options, unusedOutput) {
    // ChosenLevels asks GameModeDataManager, so the game has to be up first.
    driver.WaitForLaunch();
    levels = ChosenLevels();
    if (levels.empty()) throw FatalError("there is no level {} {}", request.mode, request.numbers);
}

std::vector<LevelId> LevelsTool::ChosenLevels() const {
    // "7" gives 7 to 7 and "11-20" gives 11 to 20. Text that is no number becomes 0, which matches
    // nothing as levels count from 1, and the constructor then throws.
    const auto [firstText, lastText] = SplitFirst(request.numbers, '-');
    const int first = std::atoi(std::string(firstText).c_str());
    const int last = lastText.empty() ? first : std::atoi(std::string(lastText).c_str());

    std::vector<LevelId> chosen;
    for (const GameMode mode : {GameMode::Standard, GameMode::Grenades, GameMode::Hard, GameMode::Puzzle}) {
        if (!request.mode.empty() && request.mode != NameOf(mode)) continue;
        const int count = GameModeDataManager::instance()->GetGameModeData(mode)->OverallLevels();
        for (int number = 1; number <= count; ++number) {
            if (request.numbers.empty() || (number >= first && number <= last))
                chosen.push_back({mode, number});
        }
    }
    return chosen;
}

int LevelsTool::ProcessesPerLevel() const {
    // With 8 processes, 3 levels get 2 each and 20 levels get 1, as Forks::Run starts nothing at a
    // limit of 0.
    return std::max(1, request.processes / static_cast<int>(levels.size()));
}

bool LevelsTool::ForEachLevel(const std::function<std::string(const LevelId&)>& job) {
    const auto print = [this](int index, const Forks::Result& result) {
        fmt::print("{} {}{}\n", levels[index].Name(), result.finished ? "" : "FAILED ", result.text);
    };
    const auto run = [&](int index) { return job(levels[index]); };
    // Run has been through all the jobs before all_of looks, so one failed level does not keep the
    // others from their turn.
    return std::ranges::all_of(Forks::Run(static_cast<int>(levels.size()), request.processes, run, print),
                               &Forks::Result::finished);
}

bool LevelsTool::Check() {
    return ForEachLevel([this](const LevelId& id) {
        const Solution solution = ReadSolution(id.ScriptIn(request.solutions), id);
        const std::string fault = CheckLevel(driver, id, solution);
        if (!fault.empty()) throw std::runtime_error(fault);
        return fmt::format("ok in {} shot{}", solution.size(), solution.size() == 1 ? "" : "s");
    });
}

bool LevelsTool::Solve() {
    LightenPlays();
    return ForEachLevel([this](const LevelId& id) {
        const std::filesystem::path file = id.ScriptIn(request.solutions);
        SolveOptions options = request.solve;
        options.processes = ProcessesPerLevel();
        if (request.keptShots > 0) {
            // Of a script with 3 shots, a keptShots of 2 keeps the first 2 and one of 5 keeps all
            // 3. A missing script fails the level.
            options.opening = ReadSolution(file, id);
            options.opening.resize(std::min<std::size_t>(options.opening.size(), request.keptShots));
        }
        Solver solver(driver, id, options);
        const std::optional<Solution> solution = solver.Solve();
        if (!solution) throw std::runtime_error("found no script\n" + solver.Report());

        const std::string script = ScriptOf(*solution, id);
        // An existing script is replaced only once a solution has been found.
        if (request.write) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << script;
        }
        return fmt::format("solved\n{}{}", solver.Report(), script);
    });
}

bool LevelsTool::Rate() {
    LightenPlays();
    return ForEachLevel([this](const LevelId& id) {
        return fmt::format("{:.1f} %", 100 * RateLevel(driver, id, ProcessesPerLevel()));
    });
}

bool LevelsTool::Sheet() {
    std::map<std::string, std::vector<LevelId>> sheets;
    for (const LevelId& id : levels) {
        const int world =
            GameModeDataManager::instance()->GetGameModeData(id.mode)->GetLevel(id.number)->worldId;
        // Without numbers there is a picture per mode and world, such as Standard-world1.png; with
        // them there is one per mode, such as Standard-11-20.png.
        const std::string part = request.numbers.empty() ? fmt::format("world{}", world) : request.numbers;
        sheets[fmt::format("{}-{}.png", NameOf(id.mode), part)].push_back(id);
    }
    const auto solutionOf = [this](const LevelId& id) {
        const std::filesystem::path file = id.ScriptIn(request.solutions);
        // ReadSolution would throw for a missing file; an empty solution lets the level be drawn
        // without shots.
        return std::filesystem::exists(file) ? ReadSolution(file, id) : Solution();
    };
    for (const auto& [file, shown] : sheets) {
        DrawSheet(driver, shown, solutionOf, request.processes).SavePng(file);
        fmt::print("{}\n", file);
    }
    return true;
}

}  // namespace gridlash
