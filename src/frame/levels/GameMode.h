#pragma once

#include <array>

namespace gridlash {

/// The number is part of the name of the mode's progress file.
enum class GameMode { Non = 0, Standard = 1, Grenades = 2, Hard = 3, Puzzle = 4, Count = 5 };

inline constexpr std::array playableGameModes{GameMode::Standard, GameMode::Grenades, GameMode::Hard,
                                              GameMode::Puzzle};

}  // namespace gridlash
