#pragma once

#include <functional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "levels/Match.h"

namespace gridlash {

/// The levels side by side as they begin, five to a row, each at the screen's size and with the flight of
/// its shots dotted in.
Bitmap DrawSheet(Driver& driver, const std::vector<LevelId>& levels,
                 const std::function<Solution(const LevelId&)>& solutionOf, int processes);

}  // namespace gridlash
