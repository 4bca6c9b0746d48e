#include "frame/levels/GameModeDataManager.h"

#include <algorithm>

namespace gridlash {

void GameModeDataManager::Describe(Type<GameModeDataManager>& type) {
    type.State("TotalStarsCount", &GameModeDataManager::TotalStarsCount);
}

void GameModeDataManager::OnCreate() {
    gameModesData = {{GameMode::Standard, "LevelsData", "WorldsData"},
                     {GameMode::Grenades, "GrenadesLevelsData", "GrenadesWorldsData"},
                     {GameMode::Hard, "HardLevelsData", "HardWorldsData"},
                     {GameMode::Puzzle, "PuzzleLevelsData", "PuzzleWorldsData"}};
}

const GameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
    const auto found = std::ranges::find(gameModesData, mode, &GameModeData::GameMode);
    return found == gameModesData.end() ? nullptr : &*found;
}

int GameModeDataManager::TotalStarsCount() const {
    int stars = 0;
    for (const GameModeData& data : gameModesData) stars += data.TotalStarsCountInMode();
    return stars;
}

}  // namespace gridlash
