#pragma once

#include <vector>

#include "frame/core/Singleton.h"
#include "frame/levels/GameModeData.h"

namespace gridlash {

/// Holds the level and world tables of all modes, read once.
class GameModeDataManager : public Singleton<GameModeDataManager> {
public:
    static void Describe(Type<GameModeDataManager>& type);

    /// None for a mode that cannot be played.
    const GameModeData* GetGameModeData(GameMode mode) const;

    /// All the stars there are to win.
    int TotalStarsCount() const;

private:
    void OnCreate() override;

    std::vector<GameModeData> gameModesData;
};

}  // namespace gridlash
