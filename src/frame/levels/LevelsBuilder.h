#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "frame/levels/GameMode.h"

namespace gridlash::LevelsFactory::LevelsBuilder {

/// The resource path of a level's template, by its absolute id; empty for a mode without levels.
std::string GetLevelPath(GameMode mode, int levelId);

Object& SpawnLevel(GameMode mode, int levelId);

}  // namespace gridlash::LevelsFactory::LevelsBuilder
