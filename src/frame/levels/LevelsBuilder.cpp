/*
 * Maps a mode and an absolute level id to a template path and creates the level's object from it.
 */
#include "frame/levels/LevelsBuilder.h"

#include "engine/scene/Template.h"

namespace gridlash::LevelsFactory::LevelsBuilder {

std::string GetLevelPath(GameMode mode, int levelId) {
    switch (mode) {
        case GameMode::Standard:
            // Standard level 12 gives Levels/Level12; the paths must match the names of the
            // resources.
            return fmt::format("Levels/Level{0}", levelId);
        case GameMode::Grenades:
            return fmt::format("LevelsGrenades/LevelGrenades{0}", levelId);
        case GameMode::Hard:
            return fmt::format("LevelsHard/LevelHard{0}", levelId);
        case GameMode::Puzzle:
            return fmt::format("LevelsPuzzle/LevelPuzzle{0}", levelId);
        default:
            return {};
    }
}

Object& SpawnLevel(GameMode mode, int levelId) {
    return Template(GetLevelPath(mode, levelId)).Create();
}

}  // namespace gridlash::LevelsFactory::LevelsBuilder
