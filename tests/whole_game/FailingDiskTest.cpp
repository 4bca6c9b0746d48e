/*
 * Makes the disk fail, turn read-only or keep a record of its calls, through the switches in
 * DiskCalls, and checks what the game leaves in its data folder. Outcomes plays the same moves
 * again and again in child processes, with the failure one operation later each time, and gathers
 * what the parent then finds on the disk. The other tests run in this process and look at the
 * order of the calls, the thread that makes them, or the errors and files that remain.
 */
#include <cstdio>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DES.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SavedFiles.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "support/DiskCalls.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using namespace DiskCalls;

constexpr auto key = "testkey1";

// Store and Stored write and read the files as the game does, encrypted and in Base64, so the key
// must match the one in the settings that Outcomes passes.
class FailingDiskTest : public GameTest {
protected:
    void Store(const char* file, const std::string& json) {
        WriteTestFile(options.dataFolder / file, DES::EncryptToBase64(json, key));
    }

    Json Stored(const char* file) {
        return Json::Parse(DES::DecryptFromBase64(ReadWholeFile(options.dataFolder / file), key));
    }

    /// Launches and plays in a process of its own. False when it got by with fewer operations.
    bool PlayWithFailureAfter(int operations, const std::function<void()>& play) {
        // Output still in the buffer would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        if (fork() == 0) {
            // Set in the child only, so the parent's own reading and writing stays whole.
            operationsUntilFailure = operations;
            try {
                Launch();
                play();
            } catch (const FatalError&) {
                // Stopping is the right answer to content that cannot be read.
            }
            // Below zero means that the failure was met, which the parent sees as status 0; 1
            // means the play needed fewer operations. Leaving by _exit keeps the child from going
            // on with the test runner's work.
            _exit(operationsUntilFailure < 0 ? 0 : 1);
        }
        int status = 0;
        wait(&status);
        // A child killed by a signal did not exit. Its status is not 0 either, so the loop in
        // Outcomes ends there.
        EXPECT_TRUE(WIFEXITED(status)) << "crashed after " << operations << " operations";
        return status == 0;
    }

    /// The money and the first level's stars on the disk after the next launch, for each operation that can
    /// fail.
    std::set<std::pair<std::int64_t, std::int64_t>> Outcomes(const std::function<void()>& play) {
        options.settings = {fmt::format("profileKey={}", key), fmt::format("progressKey={}", key)};
        std::set<std::pair<std::int64_t, std::int64_t>> outcomes;
        bool failed = true;
        // Begins with a failure of the very first operation. The last round meets no failure and
        // is counted too, which adds the outcome of a save that went well.
        for (int operations = 0; failed; ++operations) {
            std::filesystem::remove_all(options.dataFolder);
            Store("userPreferences.dat", R"({"money": 1234})");
            Store("pgrs_1.bin",
                  R"({"LevelsCompleted": [{"absoluteLevelId": 1, "levelScore": 2, "isLocked": false}]})");
            failed = PlayWithFailureAfter(operations, play);
            // Done before reading, as at the next launch, so that a step the child left half done
            // is dealt with first.
            SaveFolder::Take(options.dataFolder);
            // The set drops repeats and sorts by money, then stars, the order in which the tests
            // list their pairs.
            outcomes.emplace(
                Stored("userPreferences.dat")["money"].AsInteger(),
                Stored("pgrs_1.bin")["LevelsCompleted"].AsList().front().Find("levelScore")->AsInteger());
        }
        return outcomes;
    }
};

void Earn() {
    UserPreferences::instance()->playerData.money += 100;
    UserPreferences::instance()->Save();
}

void Record() {
    GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
}

using testing::ElementsAre;
using testing::Pair;

// With a flush after each change there are three states: nothing saved, only the money, or both.
// 1234 with 3 stars would mean that the progress got ahead of the profile.
TEST_F(FailingDiskTest, WhicheverOperationFailsEachSaveIsTheOldOneOrTheNew) {
    // A failed save is tried again with the next one, so the profile never lags behind the progress.
    EXPECT_THAT(Outcomes([] {
                    Earn();
                    SavedFiles::Flush();
                    Record();
                    SavedFiles::Flush();
                }),
                ElementsAre(Pair(1234, 2), Pair(1334, 2), Pair(1334, 3)));
}

// One flush covers both changes, so 1334 coins with the old 2 stars must not turn up.
TEST_F(FailingDiskTest, WhatIsSavedInOneFrameIsSavedWholeOrNotAtAll) {
    EXPECT_THAT(Outcomes([] {
                    Earn();
                    Record();
                    SavedFiles::Flush();
                }),
                ElementsAre(Pair(1234, 2), Pair(1334, 3)));
}

// Follows the calls of one flush of two files: the folder .saving is renamed to .saved, the data
// folder is synced, and only then are files moved out of .saved. Without the sync between, a power
// cut could keep a move and lose the rename that made the step count.
TEST_F(FailingDiskTest, AStepCountsOnTheDiskBeforeItsFilesMove) {
    SavedFiles::Start(options.dataFolder);
    following = true;
    for (const char* file : {"first", "second"}) {
        SavedFiles::Write(options.dataFolder / file, [] { return std::string("new"); });
    }
    ASSERT_TRUE(SavedFiles::Flush());
    following = false;
    const std::vector<std::string> followed = Followed();

    // The sync is recorded with the resolved path, the renames with the path as it was given.
    const std::string folder = std::filesystem::canonical(options.dataFolder);
    const std::string committed = fmt::format("{}/.saved.{}", options.dataFolder.native(), getpid());
    const auto commit = std::ranges::find(
        followed, fmt::format("rename {}/.saving.{} {}", options.dataFolder.native(), getpid(), committed));
    ASSERT_NE(commit, followed.end()) << testing::PrintToString(followed);
    const auto firstMove = std::find_if(commit, followed.end(), [&](const std::string& line) {
        return line.starts_with("rename " + committed + "/");
    });
    ASSERT_NE(firstMove, followed.end()) << testing::PrintToString(followed);
    // Searches only between the commit and the first move; a result equal to firstMove means that
    // no sync was found there.
    EXPECT_NE(std::find(commit, firstMove, "sync " + folder), firstMove) << testing::PrintToString(followed);
}

TEST_F(FailingDiskTest, TheGameThreadLeavesEveryWriteToTheSavingThread) {
    // Reminders are scheduled, counters of house adverts kept and a level played to its end panel.
    StoreConsent();
    Launch();
    Play("until MainMenuController\nwait 1\nlevel Standard 1\nshoot 0.147 -4.259\nuntil UI_WinPanel\nwait 2");
    // The files are written on another thread, so the check for one of them has to wait. That it
    // exists shows that there was something to write, and the zero below means something.
    SavedFiles::WaitForWriting();
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "notifications.json"));
    EXPECT_EQ(SyncsOnThisThread(), 0);
}

TEST_F(FailingDiskTest, OnADiskTurnedReadOnlyTheFilesBesideTheSavedGamesSayOnceThatTheyCannotBeWritten) {
    StoreConsent();
    Launch();
    // Only after the launch, so the game starts on a disk that still takes writes.
    readOnly = true;
    Play("until MainMenuController\nwait 1\nlevel Standard 1\nshoot 0.147 -4.259\nuntil UI_WinPanel\nwait 2");
    // Lines about either file are counted together: one complaint stands for both.
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const std::string& line) {
                                        return line.find("notifications.json") != line.npos ||
                                               line.find("HouseAdsShowIdManagerData") != line.npos;
                                    }),
              1)
        << testing::PrintToString(errors);
}

TEST_F(FailingDiskTest, ADamagedFileInAReadOnlyFolderIsLeftAloneAndThePlayerTold) {
    const std::filesystem::path profile = options.dataFolder / "userPreferences.dat";
    WriteTestFile(profile, "damaged");
    readOnly = true;
    Launch();
    Play("tap AgreeButton\nuntil Notice\nlevel Standard 1\nwait 1");

    EXPECT_EQ(ReadWholeFile(profile), "damaged");
    // Not even its lock can be made there, and that is said once.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(".lock could not be made")));
    // The damaged profile is the only entry, so no lock, copy or new file was put beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(options.dataFolder), {}), 1);
}

TEST_F(FailingDiskTest, AProfileWithADamagedValueInAReadOnlyFolderKeepsTheRest) {
    const std::filesystem::path profile = options.dataFolder / "userPreferences.dat";
    // The gems hold a word where a number belongs. The money and the consent around it are sound
    // and must survive.
    const std::string bytes =
        DES::EncryptToBase64(R"({"money":4321,"gems":"lots","RODOAccepted":true})", "TestKey1");
    options.settings.emplace_back("profileKey=TestKey1");
    WriteTestFile(profile, bytes);
    readOnly = true;
    Launch();
    Play("until Notice\nwait 1");

    EXPECT_EQ(UserPreferences::instance()->playerData.money, 4321);
    EXPECT_TRUE(UserPreferences::instance()->playerData.RODOAccepted);
    // The repaired values live in memory only; the file keeps its bytes.
    EXPECT_EQ(ReadWholeFile(profile), bytes);
}

}  // namespace
}  // namespace gridlash
