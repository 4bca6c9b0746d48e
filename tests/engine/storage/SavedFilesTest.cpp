/*
 * Tests saving across crashes, competing games and damaged folders. Some tests plant leftovers in
 * the data folder, run the game as a separate process through Drive and inspect the files and its
 * log; others call SavedFiles in the test process itself. Leftovers carry a process number in
 * their names: drafts end in ".<number>.tmp", ".saving.<number>" holds a step that does not count
 * yet, and ".saved.<number>" one that must still be put in place. A launch has to finish the
 * counted steps and clear the rest before it goes on.
 */
#include <functional>
#include <set>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DES.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SavedFiles.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "support/DiskCalls.h"
#include "support/GameTest.h"
#include "support/KilledWhileSaving.h"

namespace gridlash {

namespace {

namespace fs = std::filesystem;

class SavedFilesTest : public GameTest {
protected:
    fs::path In(const std::string& name) const { return options.dataFolder / name; }

    /// A process that has ended.
    static pid_t Gone() {
        // The child leaves by _exit, which skips the exit handlers and stream buffers copied from
        // the test. Waiting for it reaps it, so that its number no longer belongs to even a
        // zombie.
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }

    std::set<std::string> Left() const { return KeptIn(options.dataFolder); }

    /// A profile, as the game with the keys of `keys` reads it.
    void StoreProfile(const fs::path& file, std::string_view json) const {
        WriteTestFile(file, DES::EncryptToBase64(std::string(json), "testkey1"));
    }

    // Reverses StoreProfile, so it works only on profiles written with the key that `keys` sets.
    std::int64_t MoneyIn(const std::string& name) const {
        return Json::Parse(DES::DecryptFromBase64(ReadWholeFile(In(name)), "testkey1"))["money"].AsInteger();
    }

    static constexpr auto keys = "--set profileKey=testkey1 --set progressKey=testkey1";
    // Winning this way earns 300 money and three stars, which the tests below add to what the
    // profile held before.
    static constexpr auto winStandard1 = "level Standard 1\nshoot 0.147 -4.259\nuntil UI_WinPanel";
};

/// Some other program, which happens to run under a number that a game once had.
class Sleeper {
public:
    // The child becomes the sleep program. If that fails it must end at once, or it would go on
    // running the tests as a second copy.
    Sleeper() : process(fork()) {
        if (process == 0) {
            execlp("sleep", "sleep", "600", nullptr);
            _exit(1);
        }
    }
    ~Sleeper() { End(); }

    // May be called twice: the exchange leaves 0 behind, so the destructor then does nothing. The
    // check also keeps the -1 of a failed fork from kill, which would take it as every process it
    // may signal.
    void End() {
        if (process <= 0) return;
        kill(process, SIGTERM);
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

    pid_t process;
};

TEST_F(SavedFilesTest, TheLaunchFinishesOrClearsWhatAKilledGameLeftBehind) {
    const pid_t killed = Gone();
    WriteTestFile(In("userPreferences.dat"), "old profile");
    WriteTestFile(In("pgrs_1.bin"), "old progress");
    // A draft, a step not yet counted, and a counted step that was cut short after its first file.
    WriteTestFile(In(fmt::format("userPreferences.dat.{}.tmp", killed)), "draft");
    WriteTestFile(In(fmt::format(".saving.{}/pgrs_2.bin", killed)), "uncounted");
    WriteTestFile(In(fmt::format(".saved.{}/pgrs_1.bin", killed)), "new progress");
    // The first process of the machine surely runs, but it is no game.
    WriteTestFile(In("userPreferences.dat.1.tmp"), "no game's");
    // The name contains ".2.tmp" but does not end there, so the clean-up must not take it for a
    // draft.
    WriteTestFile(In("notes.2.tmp.txt"), "not a draft");

    const DriveResult result = Drive("wait 0.1");
    ASSERT_EQ(result.status, 0) << result.log;

    const std::set<std::string> left = Left();
    for (const std::string& name :
         {fmt::format("userPreferences.dat.{}.tmp", killed), fmt::format(".saving.{}", killed),
          fmt::format(".saved.{}", killed), std::string("userPreferences.dat.1.tmp")}) {
        EXPECT_FALSE(left.contains(name)) << name;
    }
    EXPECT_TRUE(left.contains("notes.2.tmp.txt"));
    EXPECT_EQ(ReadWholeFile(In("pgrs_1.bin")), "new progress");
    // The launch may create this file itself, so only the uncounted content is ruled out.
    EXPECT_FALSE(fs::exists(In("pgrs_2.bin")) && ReadWholeFile(In("pgrs_2.bin")) == "uncounted");
}

TEST_F(SavedFilesTest, ASecondGameOnAFolderSaysSoAndLeavesItAloneAndAKilledOneFreesIt) {
    const pid_t first = StartDrive("wait 100000", "first", keys);
    // The first game has launched once its progress is in place.
    const auto launched = [&] {
        const std::set<std::string> left = Left();
        // A name starting with ".sav" would mean that a step is still being staged or put in
        // place.
        return left.contains("pgrs_4.bin") &&
               std::ranges::none_of(left, [](const std::string& name) { return name.starts_with(".sav"); });
    };
    while (!launched()) {
        // With WNOHANG, 0 means that the first game still runs. If it ended early, the loop would
        // otherwise wait for ever.
        ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << ReadWholeFile(scratch.Path() / "first.log");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // What a game killed earlier left, and a file that the second game would set aside if it read it.
    const pid_t killed = Gone();
    StoreProfile(In(fmt::format(".saved.{}/userPreferences.dat", killed)), R"({"money": 5555})");
    WriteTestFile(In(fmt::format("pgrs_2.bin.{}.tmp", killed)), "draft");
    WriteTestFile(In("pgrs_4.bin"), "damaged");

    const DriveResult second = Drive("wait 1", keys);
    EXPECT_NE(second.status, 0);
    EXPECT_THAT(second.log,
                testing::HasSubstr(fmt::format("another game runs on {}", options.dataFolder.native())));
    // The first game goes on saving meanwhile, but it has no more to do with these.
    EXPECT_TRUE(fs::exists(In(fmt::format(".saved.{}/userPreferences.dat", killed))));
    EXPECT_TRUE(fs::exists(In(fmt::format("pgrs_2.bin.{}.tmp", killed))));
    EXPECT_EQ(ReadWholeFile(In("pgrs_4.bin")), "damaged");

    // SIGKILL gives the game no chance to tidy up, and waiting for it makes sure that it is gone
    // before the next launch tries the folder.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    const DriveResult later = Drive("wait 0.1", keys);
    ASSERT_EQ(later.status, 0) << later.log;
    // The launch that gets the folder finishes the step that the second game had to leave alone.
    EXPECT_EQ(MoneyIn("userPreferences.dat"), 5555);
    EXPECT_FALSE(Left().contains(fmt::format("pgrs_2.bin.{}.tmp", killed)));
}

TEST_F(SavedFilesTest, AFolderWhoseLockCannotBeHadIsPlayedInWithoutSaving) {
    const fs::path outside = scratch.Path() / "outside";
    fs::create_directories(outside);
    // The lock's name is taken by a folder, by a link to a file that does not exist yet, and by a
    // link to a folder.
    const std::vector<std::function<void()>> spoilers = {
        [&] { fs::create_directories(In(".lock")); },
        [&] { fs::create_symlink(outside / "lock", In(".lock")); },
        [&] { fs::create_symlink(outside, In(".lock")); },
    };
    for (const auto& spoil : spoilers) {
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        spoil();

        const DriveResult result = Drive(std::string(winStandard1) + "\nuntil Notice", keys);
        ASSERT_EQ(result.status, 0) << result.log;
        EXPECT_THAT(result.log, testing::HasSubstr("Nothing will be saved until the game starts again"));
        EXPECT_THAT(Left(), testing::IsEmpty());
        // Opening the lock through a link would have created a file out here.
        EXPECT_TRUE(fs::is_empty(outside));
    }
}

TEST_F(SavedFilesTest, AStepThatIsNoFolderOfItsOwnIsSetAsideAndSavingGoesOn) {
    const fs::path elsewhere = scratch.Path() / "elsewhere";
    WriteTestFile(elsewhere / "userPreferences.dat", "someone else's");
    // A plain file, a link to a real folder elsewhere, and a link that names itself and so never
    // resolves.
    const std::vector<std::function<void(const fs::path&)>> steps = {
        [](const fs::path& step) { WriteTestFile(step, "a file"); },
        [&](const fs::path& step) { fs::create_directory_symlink(elsewhere, step); },
        [](const fs::path& step) { fs::create_symlink(step.filename(), step); },
    };
    for (const auto& make : steps) {
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        const std::string step = fmt::format(".saved.{}", Gone());
        make(In(step));

        const DriveResult won = Drive(winStandard1, keys);
        ASSERT_EQ(won.status, 0) << won.log;
        EXPECT_THAT(won.log, testing::HasSubstr(In(step).native()));
        EXPECT_THAT(won.log, testing::Not(testing::HasSubstr("Nothing will be saved")));
        // A new profile starts with 500. Following the link to the other folder would have
        // replaced it with that folder's file.
        EXPECT_EQ(MoneyIn("userPreferences.dat"), 500 + 300);
        EXPECT_THAT(Left(), testing::Contains(step + ".damaged"));
        EXPECT_FALSE(Left().contains(step));
        EXPECT_EQ(ReadWholeFile(elsewhere / "userPreferences.dat"), "someone else's");
    }
}

TEST_F(SavedFilesTest, ADraftLeftAsALinkIsNotWrittenThrough) {
    const fs::path outside = scratch.Path() / "outside";
    WriteTestFile(outside, "kept");
    SavedFiles::Start(options.dataFolder);
    // This is the draft name that this process will use. The link is made after Start, so that no
    // clean-up there can remove it before the write meets it.
    fs::create_symlink(outside, In(fmt::format("first.{}.tmp", getpid())));
    SavedFiles::Write(In("first"), [] { return std::string("new"); });
    SavedFiles::Flush();

    EXPECT_EQ(ReadWholeFile(outside), "kept");
    EXPECT_EQ(ReadWholeFile(In("first")), "new");
}

TEST_F(SavedFilesTest, AStepLeftUnderTheNumberOfARunningProgramIsFinishedAtOnceAndNeverAgain) {
    Sleeper other;
    StoreProfile(In(fmt::format(".saved.{}/userPreferences.dat", other.process)),
                 R"({"money": 5555, "RODOAccepted": true})");
    // The sleeper still runs here, so the step must be finished although its number belongs to a
    // living process.
    const DriveResult won = Drive(winStandard1, keys);
    ASSERT_EQ(won.status, 0) << won.log;
    other.End();
    const DriveResult later = Drive("wait 0.1", keys);
    ASSERT_EQ(later.status, 0) << later.log;

    options.settings = {"profileKey=testkey1", "progressKey=testkey1"};
    Launch();
    // The step gives 5555 and the win adds 300, making 5855. Had the step stayed behind, the later
    // launch would have put 5555 back over the win.
    EXPECT_EQ(UserPreferences::instance()->playerData.money, 5555 + 300);
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 3);
}

// The step holds a profile and a file that cannot be placed. Which is tried first is left open, so
// the profile may hold 1000 or 5555 afterwards, but not 1300 or 5855, which would include the win.
TEST_F(SavedFilesTest, AStepThatCannotBeFinishedStopsSavingAndThePlayerIsTold) {
    const pid_t killed = Gone();
    StoreProfile(In("userPreferences.dat"), R"({"money": 1000, "RODOAccepted": true})");
    StoreProfile(In(fmt::format(".saved.{}/userPreferences.dat", killed)), R"({"money": 5555})");
    // What the step would replace is a folder that is not empty: it cannot be renamed over.
    WriteTestFile(In(fmt::format(".saved.{}/blocked", killed)), "new");
    WriteTestFile(In("blocked/inside"), "in the way");

    const DriveResult first = Drive(std::string(winStandard1) + "\nuntil Notice", keys);
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_THAT(first.log, testing::HasSubstr("could not be put in place"));
    // Saved, the win would lie behind the step, and the step be put over it one day.
    EXPECT_THAT(MoneyIn("userPreferences.dat"), testing::AnyOf(1000, 5555));
    EXPECT_FALSE(fs::exists(In("pgrs_1.bin")));

    // With the obstacle gone, the next launch completes the same step, and the unsaved win does
    // not appear in the money.
    fs::remove_all(In("blocked"));
    const DriveResult later = Drive("wait 0.1", keys);
    ASSERT_EQ(later.status, 0) << later.log;
    EXPECT_EQ(ReadWholeFile(In("blocked")), "new");
    EXPECT_EQ(MoneyIn("userPreferences.dat"), 5555);
}

TEST_F(SavedFilesTest, AFileOfAFolderRemovedAndMadeAnewWhileItWasWrittenIsLetGo) {
    // A cache's folder is emptied by the game while its status file is on the way to the disk.
    const fs::path folder = In("cache");
    fs::create_directories(folder);
    // Runs just before a file is renamed into place, and swaps the folder for an empty one at that
    // moment. Other targets pass untouched.
    DiskCalls::beforeRename = [&](const std::string&, const std::string& to) {
        if (to != (folder / "status.ini").native()) return;
        fs::remove_all(folder);
        fs::create_directories(folder);
    };
    SavedFiles::Start(options.dataFolder);
    SavedFiles::WriteOwn(folder / "status.ini", "old");
    // The write must be over, and the hook with it, before the hook is taken away.
    SavedFiles::WaitForWriting();
    DiskCalls::beforeRename = {};
    // Starting a frame reports failed writes, so a complaint about the lost file would show up in
    // errors below.
    SavedFiles::BeginFrame();
    SavedFiles::WriteOwn(folder / "other.ini", "new");
    ASSERT_TRUE(SavedFiles::Flush());

    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(folder / "status.ini")) << "what it held is not brought back";
    EXPECT_EQ(ReadWholeFile(folder / "other.ini"), "new");
}

TEST_F(SavedFilesTest, AStagingFolderThatCannotBeClearedIsReportedByItsReason) {
    // A staging folder of this process that is left over holds a file that nobody may remove.
    const fs::path stuck = In(fmt::format(".saving.{}", getpid())) / "stuck";
    fs::create_directories(stuck.parent_path());
    WriteTestFile(stuck, "old");
    // Opened before the flag is set and kept open, since the flag is both set and cleared through
    // this descriptor.
    const int descriptor = open(stuck.c_str(), O_RDONLY);
    int flags = 0;
    // The comma expression adds the flag and yields false, so evaluation moves on to the second
    // ioctl. The test is skipped if the flags can be neither read nor set, for example without the
    // privilege to do so.
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0 || (flags |= FS_IMMUTABLE_FL, false) ||
        ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0) {
        close(descriptor);
        GTEST_SKIP() << "this file system cannot make a file immutable";
    }

    SavedFiles::Start(options.dataFolder);
    SavedFiles::Write(In("first"), [] { return std::string("1"); });
    SavedFiles::Write(In("second"), [] { return std::string("2"); });
    const bool saved = SavedFiles::Flush();
    // The next frame tells what went wrong.
    SavedFiles::BeginFrame();

    // The flag has to go before the test ends, or its folder could not be removed.
    flags &= ~FS_IMMUTABLE_FL;
    ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    close(descriptor);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged("first could not be written: Operation not permitted"));
    // "Success" is the system's text for error number 0, which would appear if the real reason
    // were lost on the way to the log.
    EXPECT_FALSE(Logged("Success"));
}

TEST_F(SavedFilesTest, AKilledProcessLeavesTheFilesOfAStepAllOldOrAllNew) {
    const std::string versions[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    const fs::path files[] = {In("first"), In("second"), In("third")};
    for (const fs::path& file : files) WriteTestFile(file, versions[0]);

    for (int round = 0; round < 30; ++round) {
        const auto saveForEver = [&] {
            SavedFiles::Start(options.dataFolder);
            for (int save = 1;; ++save) {
                for (const fs::path& file : files) {
                    // Capturing by reference is enough, as the versions outlive the endless loop.
                    // All three files get the same version in each save.
                    SavedFiles::Write(file, [&text = versions[save % 2]] { return text; });
                }
                if (!SavedFiles::Flush()) return;
            }
        };
        // The delays run from 0 to 29 * 29 * 40 = 33,640 microseconds.
        ASSERT_TRUE(KilledWhileSaving(std::chrono::microseconds(round * round * 40), saveForEver));

        // Takes the folder over as a launch would. Before that, a kill in the middle of putting a
        // step in place may leave new files next to old ones.
        SaveFolder::Take(options.dataFolder);
        const std::string found = ReadWholeFile(files[0]);
        ASSERT_TRUE(found == versions[0] || found == versions[1])
            << found.size() << " bytes in round " << round;
        for (const fs::path& file : files)
            ASSERT_EQ(ReadWholeFile(file), found) << file << " in round " << round;
        // Nothing else may remain, neither drafts nor staging folders.
        ASSERT_THAT(Left(), testing::ElementsAre("first", "second", "third")) << "round " << round;
    }
}

TEST_F(SavedFilesTest, AFileCountsAsAskedForOnceInEachFrameThatAsksForIt) {
    // The count runs on through the whole process, so only the difference is compared.
    const int asked = SavedFiles::RequestedCount();
    for (int frame = 0; frame < 5; ++frame) {
        SavedFiles::Write(In("first"), [] { return "once"; });
        SavedFiles::Write(In("first"), [] { return "twice"; });
        if (frame % 2 == 0) SavedFiles::Write(In("second"), [] { return "every other frame"; });
        SavedFiles::EndFrame();
    }
    ASSERT_TRUE(SavedFiles::Flush());
    // "first" is asked for twice in each of five frames but counts once per frame, giving 5.
    // "second" is asked for in frames 0, 2 and 4, giving 3.
    EXPECT_EQ(SavedFiles::RequestedCount() - asked, 5 + 3);
}

}  // namespace

}  // namespace gridlash
