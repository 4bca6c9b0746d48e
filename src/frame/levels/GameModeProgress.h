#pragma once

#include <deque>
#include <string>
#include <vector>

#include "frame/levels/GameMode.h"
#include "frame/levels/LevelProgress.h"

namespace gridlash {

/// The stars and locks of one mode's levels, and the file they are kept in. All level ids are absolute.
/// One that was not made by `Build` belongs to no mode and is neither saved nor reported.
class GameModeProgress {
public:
    static constexpr auto RAW_PROGRESS_FILE = "pgrs_";
    static constexpr auto PROGRESS_FILE_EXTENSION = ".bin";

    /// Loads the mode's file, or creates it. One that cannot be read gives a fresh mode, and nothing is
    /// saved.
    static GameModeProgress Build(GameMode mode);

    /// A level that has no record yet gets a locked one. Records stay where they are as others are added.
    LevelProgress& GetLevelStatus(int levelId);
    /// None when there are no records.
    const LevelProgress* LastUnlockedLevel() const;
    int GetStarsInMode() const;

    /// Keeps the better score, opens the next level and saves.
    void CompleteLvl(int absoluteLevelId, int stars);
    void SetLevelScore(int levelId, int score);
    void UnlockLevel(int levelId);

    /// A mode is open when its first level is.
    bool IsUnlocked();
    void Unlock();

    std::string PROGRESS_FILE() const;
    bool IsProgressSerialized() const;
    /// A damaged file is set aside and the mode starts afresh.
    void LoadProgress();
    void CreateDefaultProgress();
    void SaveProgress() const;

private:
    /// Sets the damaged file aside and writes the mended progress in its place.
    void KeepMended(const std::string& damage);
    /// Leaves out a level's records after its first, and tells each. Records of levels that the content
    /// lacks stay: it may have had them when they were won.
    void DropRepeatedRecords(std::vector<std::string>& replaced);

    GameMode gameMode = GameMode::Non;
    std::deque<LevelProgress> levelsCompleted;
};

}  // namespace gridlash
