/*
 * Records scores and unlocks per mode and checks them both in the running GameProgress and in the
 * files, which GameModeProgress::Build reads back. SavedFiles::Flush goes between a change and a
 * look at the disk, so that the check does not run ahead of the save.
 */
#include "engine/storage/SavedFiles.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/EncryptedFile.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using GameProgressTest = SceneTest;

TEST_F(GameProgressTest, KeepsTheBestScoreAndReportsEachLevelOnce) {
    StoreConsent();
    GameProgress& progress = *GameProgress::instance();
    progress.SetProgress(GameMode::Standard, 1, 1);
    progress.SetProgress(GameMode::Standard, 1, 3);
    progress.SetProgress(GameMode::Standard, 1, 2);
    progress.SetProgress(GameMode::Puzzle, 20, 2);
    SavedFiles::Flush();

    // The best 3 of the Standard level and 2 of the Puzzle level. Adding up the attempts would
    // give 8.
    EXPECT_EQ(progress.AcquiredStarsCount(), 5);
    // Three results for the level make one report.
    EXPECT_EQ(JournalCount("analytics progression Complete Standard 1 1"), 1);

    GameModeProgress saved = GameModeProgress::Build(GameMode::Standard);
    EXPECT_EQ(saved.GetLevelStatus(1).levelScore, 3);
    EXPECT_FALSE(saved.GetLevelStatus(2).isLocked);
    EXPECT_TRUE(saved.GetLevelStatus(3).isLocked);
    // A score on level 20 opens level 21, although no level before it has been played.
    EXPECT_EQ(GameModeProgress::Build(GameMode::Puzzle).LastUnlockedLevel()->absoluteLevelId, 21);
}

TEST_F(GameProgressTest, TheFurthestOpenLevelDoesNotDependOnTheOrderOfRecords) {
    GameModeProgress& hard = GameProgress::instance()->GetProgress(GameMode::Hard);
    EXPECT_EQ(hard.LastUnlockedLevel()->absoluteLevelId, 1);

    hard.Unlock();
    SavedFiles::Flush();
    EXPECT_TRUE(GameModeProgress::Build(GameMode::Hard).IsUnlocked());

    // Level 3 is opened before level 2, and level 9 is only asked about and stays locked. Neither
    // the latest change nor the highest number asked for may decide the answer.
    hard.UnlockLevel(3);
    hard.UnlockLevel(2);
    hard.GetLevelStatus(9);
    EXPECT_EQ(hard.LastUnlockedLevel()->absoluteLevelId, 3);
}

TEST_F(GameProgressTest, AFileWithoutRecordsStillOpensTheFirstStandardLevel) {
    // The list of records may be absent or empty. Standard must open either way, or a player with
    // such a file would have nothing to play.
    for (const char* json : {"{}", R"({"LevelsCompleted": []})"}) {
        EncryptedFile::WriteFile("pgrs_1.bin", json);
        EncryptedFile::WriteFile("pgrs_3.bin", json);
        SavedFiles::Flush();
        EXPECT_TRUE(GameModeProgress::Build(GameMode::Standard).IsUnlocked()) << json;
        EXPECT_FALSE(GameModeProgress::Build(GameMode::Hard).IsUnlocked()) << json;
    }
}

TEST_F(GameProgressTest, AModeThatCannotBePlayedTouchesNothing) {
    GameProgress::instance()->SetProgress(GameMode::Count, 1, 3);
    SavedFiles::Flush();

    EXPECT_THAT(errors, testing::ElementsAre("GAME MODE PROGRESS NO INITIALIZED: Count"));
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 0);
    // A file for the refused mode would make this five.
    EXPECT_EQ(KeptIn(options.dataFolder).size(), 4u);
    EXPECT_THAT(journal, testing::IsEmpty());
}

}  // namespace

}  // namespace gridlash
