#pragma once

#include "frame/levels/GameMode.h"

namespace gridlash {

/// The stars, over all modes together, that open a mode.
int StarsToUnlockMode(GameMode mode);

}  // namespace gridlash
