/*
 * Searches depth first for shots that win a level, and rates a level by random plays. Extend has
 * Sweep try many single shots after those already chosen and BestRanges group and rank them, then
 * either hands a winning shot to CheckMargins or calls itself with the shot added. The plays
 * happen in forks, so `match` stays as it was opened, which CheckMargins requires. The report and
 * the budget in options.sweeps are shared by the whole search.
 */
#include "levels/Solver.h"

#include <algorithm>
#include <set>
#include <span>
#include <tuple>

#include "engine/core/Random.h"
#include "levels/Check.h"
#include "levels/Forks.h"

namespace gridlash {
namespace {

constexpr int rangesReported = 10;
constexpr int winsTried = 6;
constexpr int waysOnward = 3;
constexpr int randomPlays = 200;
constexpr std::array throwStrengths{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

/// Scripts wait in whole half seconds.
int RoundedUp(int frames) {
    constexpr int unit = Driver::framesPerSecond / 2;
    // If half a second is 30 frames, 31 become 60, while 0 and 60 stay.
    return (frames + unit - 1) / unit * unit;
}

}  // namespace

/// One shot, and what came of it.
struct Solver::Attempt {
    // Forks::Map carries attempts between processes as JSON, so a field not listed here would be
    // lost on the way.
    static void Describe(Type<Attempt>& type) {
        type.Field("pause", &Attempt::pause);
        type.Field("strength", &Attempt::strength);
        type.Field("angle", &Attempt::angle);
        type.Field("won", &Attempt::won);
        type.Field("lost", &Attempt::lost);
        type.Field("targetsLeft", &Attempt::targetsLeft);
        type.Field("events", &Attempt::events);
        type.Field("frames", &Attempt::frames);
    }

    // The angle is left out, as it is what varies within a range. Two wins are alike whatever
    // their events.
    bool IsAlike(const Attempt& other) const {
        return std::tie(pause, strength, won, lost) ==
                   std::tie(other.pause, other.strength, other.won, other.lost) &&
               (won || events == other.events);
    }

    double pause = 0;
    float strength = 1;
    float angle = 0;
    bool won = false;
    bool lost = false;
    int targetsLeft = 0;
    std::string events;
    int frames = 0;
};

/// Neighbouring directions that do the same.
struct Solver::Range {
    Attempt middle;
    float from;
    float to;

    float Width() const { return to - from; }
};

Solver::Solver(Driver& driver, const LevelId& id, SolveOptions options)
    : id(id), options(std::move(options)), match(driver, id) {}

float Solver::AngleStep() const {
    return match.HasGrenades() ? 4 : 1;
}

std::optional<Solution> Solver::Solve() {
    // The opening is played in a fork just to learn how long it takes to settle.
    const int framesToSettle = options.opening.empty() ? 0 : Forks::Once([this] {
        match.Play(options.opening);
        return match.Settle();
    });
    return Extend(options.opening, RoundedUp(framesToSettle));
}

std::vector<Solver::Attempt> Solver::Sweep(const Solution& shots, int framesToSettle) {
    std::vector<Attempt> plans;
    for (const double pause : options.pauses) {
        // A ball takes just the last strength, 1.0.
        for (const float strength :
             std::span(throwStrengths).last(match.HasGrenades() ? throwStrengths.size() : 1)) {
            // The angle varies innermost so that neighbouring directions lie side by side, which
            // BestRanges relies on.
            for (float angle = options.angles.first; angle <= options.angles.second; angle += AngleStep()) {
                plans.push_back({pause, strength, angle});
            }
        }
    }
    return Forks::Once([&] {
        // The earlier shots are played once in this outer fork, and each plan forks again from
        // there. The wait is the same framesToSettle that Extend puts before the new shot.
        match.Play(shots);
        match.Wait(static_cast<double>(framesToSettle) / Driver::framesPerSecond);
        return Forks::Map(static_cast<int>(plans.size()), options.processes, [&](int index) {
            Attempt attempt = plans[index];
            match.Play({Driver::FramesIn(attempt.pause), match.Aim(attempt.angle, attempt.strength)});
            attempt.frames = match.Settle();
            attempt.won = match.IsWon();
            attempt.lost = match.IsLost();
            attempt.targetsLeft = match.TargetsLeft();
            attempt.events = match.Events();
            return attempt;
        });
    });
}

std::vector<Solver::Range> Solver::BestRanges(const std::vector<Attempt>& attempts) const {
    std::vector<Range> ranges;
    for (auto first = attempts.begin(); first != attempts.end();) {
        const auto end =
            std::find_if(first, attempts.end(), [&](const Attempt& next) { return !next.IsAlike(*first); });
        // Alike attempts at 10, 11, 12 and 13 degrees give a range of width 3, whose middle is the
        // attempt at 12 with its angle set to 11.5. A single attempt has width 0.
        Range range{*(first + (end - first) / 2), first->angle, std::prev(end)->angle};
        range.middle.angle = (range.from + range.to) / 2;
        ranges.push_back(range);
        first = end;
    }
    // A lone lucky direction is worth less than a range that a player can find.
    const float wideEnough = match.HasGrenades() ? AngleStep() : 2 * AimTolerance(id, match.Level());
    // False sorts before true, so the preference is: not lost, wide enough or won, fewer targets
    // left, something happened, wider, angle not negative. Equals stay in the order of the sweep.
    std::ranges::stable_sort(ranges, {}, [=](const Range& range) {
        const Attempt& shot = range.middle;
        return std::tuple(shot.lost, range.Width() < wideEnough && !shot.won, shot.targetsLeft,
                          shot.events.empty(), -range.Width(), shot.angle < 0);
    });
    return ranges;
}

std::optional<Solution> Solver::Extend(const Solution& shots, int framesToSettle) {
    // The number of shots is tested first, so a full set of them uses up no sweep.
    if (std::ssize(shots) >= match.Level().goldBulletCount || options.sweeps-- <= 0) return std::nullopt;
    const std::vector<Range> ranges = BestRanges(Sweep(shots, framesToSettle));

    report += fmt::format("  shot {}:\n", shots.size() + 1);
    for (const Range& range : std::span(ranges).first(std::min<std::size_t>(ranges.size(), rangesReported))) {
        const Attempt& shot = range.middle;
        report += fmt::format("    {} to {} degrees{}, after {} s: {} left{} [{}]\n", range.from, range.to,
                              match.HasGrenades() ? fmt::format(" at {}", shot.strength) : "", shot.pause,
                              shot.targetsLeft, shot.lost ? ", lost" : "", shot.events);
    }

    int wins = 0;
    std::set<std::string> followed;
    for (const Range& range : ranges) {
        const Attempt& shot = range.middle;
        Solution longer = shots;
        longer.push_back(
            {framesToSettle + Driver::FramesIn(shot.pause), match.Aim(shot.angle, shot.strength)});
        // The first 6 wins are checked; later ones fall through both branches.
        if (shot.won && wins++ < winsTried) {
            const std::string fault = CheckMargins(match, id, longer);
            if (fault.empty()) return longer;
            report += fmt::format("  not {} degrees: {}\n", shot.angle, fault);
        } else if (!shot.won && !shot.lost && followed.size() < waysOnward &&
                   followed.insert(shot.events).second) {
            // At most 3 ways get here from one position, as `followed` turns away events it
            // already has. If one leads nowhere, the next range has its turn.
            if (auto solution = Extend(longer, RoundedUp(shot.frames))) return solution;
        }
    }
    return std::nullopt;
}

double RateLevel(Driver& driver, const LevelId& id, int processes) {
    Match match(driver, id);
    const Rect area = match.ClearArea();
    const auto wins = Forks::Map(randomPlays, processes, [&](int play) {
        // The play's number is the seed, so the same pauses and targets are drawn at each rating.
        RandomGenerator chance(play);
        for (int shot = 0; shot < match.Level().goldBulletCount; ++shot) {
            const int pause = chance.Between(0, 2 * Driver::framesPerSecond);
            const float x = chance.Range(area.min.x, area.max.x);
            match.Play({pause, {x, chance.Range(area.min.y, area.max.y)}});
            match.Settle();
        }
        return match.IsWonWithThreeStars() ? 1 : 0;
    });
    // 3 wins in 200 plays give 0.015.
    return static_cast<double>(std::ranges::count(wins, 1)) / randomPlays;
}

}  // namespace gridlash
