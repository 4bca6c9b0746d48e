#pragma once

#include <string>

#include "levels/Match.h"

namespace gridlash {

/// Proves that a level is sound and that a human could play `solution` for three stars.
/// Returns the first fault found, or nothing.
std::string CheckLevel(Driver& driver, const LevelId& id, const Solution& solution);

/// The part of that which is about the solution: it wins, also with any one shot a little off or late.
/// `match` must be untouched, and stays so.
std::string CheckMargins(Match& match, const LevelId& id, const Solution& solution);

/// How far off, in degrees either way, a shot of that level may be.
float AimTolerance(const LevelId& id, const LevelData& level);

}  // namespace gridlash
