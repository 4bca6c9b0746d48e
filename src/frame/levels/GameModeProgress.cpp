/*
 * Keeps the stars and locks of one mode in memory and in an encrypted file of its own. Build
 * either loads that file or makes default progress; CompleteLvl and Unlock then change the records
 * and write the whole list back. Records are looked up through GetLevelStatus, which adds a
 * missing one, so a level needs no preparation. SetLevelScore and UnlockLevel change memory alone:
 * a caller that uses them directly must call SaveProgress.
 */
#include "frame/levels/GameModeProgress.h"

#include <algorithm>
#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/SavedFiles.h"
#include "frame/levels/LevelData.h"
#include "frame/profile/EncryptedFile.h"
#include "services/analytics/AnalyticsController.h"

namespace gridlash {

GameModeProgress GameModeProgress::Build(GameMode mode) {
    GameModeProgress progress;
    progress.gameMode = mode;
    if (progress.IsProgressSerialized()) {
        try {
            progress.LoadProgress();
        } catch (const FileError& error) {
            // The mode starts afresh, and nothing is saved over the file.
            SavedFiles::Stop(error.what());
            // Comes after Stop, because making the defaults ends in a save.
            progress.CreateDefaultProgress();
        }
    } else {
        progress.CreateDefaultProgress();
    }
    return progress;
}

LevelProgress& GameModeProgress::GetLevelStatus(int levelId) {
    const auto found = std::ranges::find(levelsCompleted, levelId, &LevelProgress::absoluteLevelId);
    // The bool picks the constructor that sets the lock; an int in its place would set the score.
    return found != levelsCompleted.end() ? *found : levelsCompleted.emplace_back(levelId, /*locked=*/true);
}

const LevelProgress* GameModeProgress::LastUnlockedLevel() const {
    const LevelProgress* furthest = nullptr;
    for (const LevelProgress& level : levelsCompleted) {
        // The first record stands in until an unlocked one with a higher id turns up, so a mode
        // with nothing open still yields a record.
        if (!furthest || (!level.isLocked && level.absoluteLevelId > furthest->absoluteLevelId))
            furthest = &level;
    }
    return furthest;
}

int GameModeProgress::GetStarsInMode() const {
    int stars = 0;
    for (const LevelProgress& level : levelsCompleted) stars += level.levelScore;
    return stars;
}

void GameModeProgress::CompleteLvl(int absoluteLevelId, int stars) {
    SetLevelScore(absoluteLevelId, stars);
    UnlockLevel(absoluteLevelId + 1);
    SaveProgress();
}

void GameModeProgress::SetLevelScore(int levelId, int score) {
    LevelProgress& level = GetLevelStatus(levelId);
    level.levelScore = std::max(level.levelScore, score);
}

void GameModeProgress::UnlockLevel(int levelId) {
    LevelProgress& level = GetLevelStatus(levelId);
    // Must be asked before the lock is cleared: only the change from locked to open reports level
    // levelId - 1 as finished, so winning level 4 again, with 5 already open, reports nothing.
    if (level.isLocked && gameMode != GameMode::Non)
        AnalyticsController::OnLevelFinished(gameMode, levelId - 1);
    level.setUnlocked();
}

bool GameModeProgress::IsUnlocked() {
    // Not const, since asking may add a locked record for level 1.
    return !GetLevelStatus(1).isLocked;
}

void GameModeProgress::Unlock() {
    GetLevelStatus(1).setUnlocked();
    SaveProgress();
}

std::string GameModeProgress::PROGRESS_FILE() const {
    // The mode's number is part of the name, so a mode numbered 2 uses pgrs_2.bin; renumbering
    // GameMode would detach the modes from their files.
    return fmt::format("{}{}{}", RAW_PROGRESS_FILE, static_cast<int>(gameMode), PROGRESS_FILE_EXTENSION);
}

bool GameModeProgress::IsProgressSerialized() const {
    return EncryptedFile::FileExists(PROGRESS_FILE());
}

void GameModeProgress::LoadProgress() {
    if (!IsProgressSerialized()) return;
    try {
        std::vector<std::string> replaced;
        const auto saved =
            ParseRecord<LvlStatusListSerializable>(EncryptedFile::ReadFile(PROGRESS_FILE()), &replaced);
        if (saved.LevelsCompleted)
            levelsCompleted.assign(saved.LevelsCompleted->begin(), saved.LevelsCompleted->end());
        // No level has such an id: a record whose id could not be read, say.
        std::erase_if(levelsCompleted, [](const LevelProgress& level) { return level.absoluteLevelId < 1; });
        // Follows the removal of ids below 1, which would otherwise count as repeats of one
        // another.
        DropRepeatedRecords(replaced);
        if (!replaced.empty()) KeepMended(DescribeMended(replaced));
    } catch (const ContentError& error) {
        SavedFiles::SetAside(EncryptedFile::GetPath(PROGRESS_FILE()), error.what());
        CreateDefaultProgress();
    }
    // Whatever the file lacks, the game can be started.
    LevelProgress& first = GetLevelStatus(1);
    if (gameMode == GameMode::Standard) first.setUnlocked();
}

void GameModeProgress::DropRepeatedRecords(std::vector<std::string>& replaced) {
    std::set<int> seen;
    std::erase_if(levelsCompleted, [&](const LevelProgress& level) {
        // For ids 1, 2, 2, 3 the second 2 is dropped, even if its score is higher.
        if (seen.insert(level.absoluteLevelId).second) return false;
        replaced.push_back(
            fmt::format("LevelsCompleted: level {}: a second record of the level", level.absoluteLevelId));
        return true;
    });
}

// Where the folder cannot be written, the mode goes on with what could be read and saves nothing.
void GameModeProgress::KeepMended(const std::string& damage) {
    try {
        // Comes before the save, which writes to the same path.
        SavedFiles::SetAside(EncryptedFile::GetPath(PROGRESS_FILE()), damage);
        SaveProgress();
    } catch (const FileError& error) {
        SavedFiles::Stop(error.what());
    }
}

void GameModeProgress::CreateDefaultProgress() {
    levelsCompleted.clear();
    // Standard alone starts with its first level open, and so with IsUnlocked true.
    GetLevelStatus(1).isLocked = gameMode != GameMode::Standard;
    SaveProgress();
}

void GameModeProgress::SaveProgress() const {
    if (gameMode == GameMode::Non) return;
    const LvlStatusListSerializable saved{std::vector(levelsCompleted.begin(), levelsCompleted.end())};
    EncryptedFile::WriteFile(PROGRESS_FILE(), ToJson(saved).Dump());
}

}  // namespace gridlash
