/*
 * Loads one GameModeProgress per playable mode at creation, passes finished levels to the right
 * one and adds up the stars of all of them.
 */
#include "frame/levels/GameProgress.h"

#include "engine/core/Log.h"

namespace gridlash {

void GameProgress::Describe(Type<GameProgress>& type) {
    type.State("AcquiredStarsCount", &GameProgress::AcquiredStarsCount);
}

void GameProgress::OnCreate() {
    for (const GameMode mode : playableGameModes) gameModesProgress[mode] = GameModeProgress::Build(mode);
}

GameModeProgress& GameProgress::GetProgress(GameMode mode) {
    if (const auto found = gameModesProgress.find(mode); found != gameModesProgress.end())
        return found->second;
    Log::Error("GAME MODE PROGRESS NO INITIALIZED: {0}", NameOf(mode));
    // Shared by all modes without an entry; its own mode is Non, so SaveProgress returns without
    // writing.
    return progressOfNoMode;
}

void GameProgress::SetProgress(GameMode mode, int level, int score) {
    GetProgress(mode).CompleteLvl(level, score);
}

int GameProgress::AcquiredStarsCount() const {
    int stars = 0;
    for (const auto& [mode, progress] : gameModesProgress) stars += progress.GetStarsInMode();
    return stars;
}

}  // namespace gridlash
