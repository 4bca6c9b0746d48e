#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/Match.h"

namespace gridlash {

struct SolveOptions {
    /// Shots to take as they are before the search begins.
    Solution opening;
    /// Pauses to try before each shot, in seconds; more than one for a level that moves.
    std::vector<double> pauses = {0};
    /// The directions to try, in degrees.
    std::pair<float, float> angles = {-180, 180};
    /// How many positions it may sweep with shots before it gives up.
    int sweeps = 8;
    int processes = 1;
};

/// Searches for a script that passes the check. From each position it sweeps all directions, and goes on
/// from the middle of the ranges that do the most. It tells `report` what each range does.
class Solver {
public:
    Solver(Driver& driver, const LevelId& id, SolveOptions options);

    std::optional<Solution> Solve();
    const std::string& Report() const { return report; }

private:
    struct Attempt;
    struct Range;

    std::optional<Solution> Extend(const Solution& shots, int framesToSettle);
    std::vector<Attempt> Sweep(const Solution& shots, int framesToSettle);
    std::vector<Range> BestRanges(const std::vector<Attempt>& attempts) const;
    float AngleStep() const;

    LevelId id;
    SolveOptions options;
    Match match;
    std::string report;
};

/// The share, from 0 to 1, of plays with the finger at random places and times that win three stars.
double RateLevel(Driver& driver, const LevelId& id, int processes);

}  // namespace gridlash
