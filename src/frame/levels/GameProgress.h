#pragma once

#include <map>

#include "frame/core/Singleton.h"
#include "frame/levels/GameModeProgress.h"

namespace gridlash {

/// The player's way through the levels of all modes.
class GameProgress : public Singleton<GameProgress> {
public:
    static void Describe(Type<GameProgress>& type);

    /// Asking for a mode that cannot be played logs an error and gives progress that is never saved.
    GameModeProgress& GetProgress(GameMode mode);

    /// Records a finished level.
    void SetProgress(GameMode mode, int level, int score);

    int AcquiredStarsCount() const;

private:
    void OnCreate() override;

    std::map<GameMode, GameModeProgress> gameModesProgress;
    GameModeProgress progressOfNoMode;
};

}  // namespace gridlash
