#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/SavedFiles.h"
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
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }
};

TEST_F(SavedFilesTest, TheLaunchFinishesOrClearsWhatAKilledGameLeftBehind) {
    const pid_t killed = Gone();
    WriteTestFile(In("userPreferences.dat"), "old profile");
    WriteTestFile(In("pgrs_1.bin"), "old progress");
    // A draft, a step not yet counted, and a counted step that was cut short after its first file.
    WriteTestFile(In(fmt::format("userPreferences.dat.{}.tmp", killed)), "draft");
    WriteTestFile(In(fmt::format(".saving.{}/pgrs_2.bin", killed)), "uncounted");
    WriteTestFile(In(fmt::format(".saved.{}/pgrs_1.bin", killed)), "new progress");
    // The first process of the machine is surely running, and may be saving.
    WriteTestFile(In("userPreferences.dat.1.tmp"), "someone else's");
    WriteTestFile(In("notes.2.tmp.txt"), "not a draft");

    const DriveResult result = Drive("wait 0.1");
    ASSERT_EQ(result.status, 0) << result.log;

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(options.dataFolder)) left.insert(entry.path().filename());
    for (const std::string& name : {fmt::format("userPreferences.dat.{}.tmp", killed),
                                    fmt::format(".saving.{}", killed), fmt::format(".saved.{}", killed)}) {
        EXPECT_FALSE(left.contains(name)) << name;
    }
    EXPECT_TRUE(left.contains("userPreferences.dat.1.tmp"));
    EXPECT_TRUE(left.contains("notes.2.tmp.txt"));
    EXPECT_EQ(ReadWholeFile(In("pgrs_1.bin")), "new progress");
    EXPECT_FALSE(fs::exists(In("pgrs_2.bin")) && ReadWholeFile(In("pgrs_2.bin")) == "uncounted");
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
                    SavedFiles::Write(file, [&text = versions[save % 2]] { return text; });
                }
                if (!SavedFiles::Flush()) return;
            }
        };
        ASSERT_TRUE(KilledWhileSaving(std::chrono::microseconds(round * round * 40), saveForEver));

        SavedFiles::Recover(options.dataFolder);
        const std::string found = ReadWholeFile(files[0]);
        ASSERT_TRUE(found == versions[0] || found == versions[1])
            << found.size() << " bytes in round " << round;
        for (const fs::path& file : files)
            ASSERT_EQ(ReadWholeFile(file), found) << file << " in round " << round;
        ASSERT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 3) << "round " << round;
    }
}

TEST_F(SavedFilesTest, AFileCountsAsAskedForOnceInEachFrameThatAsksForIt) {
    const int asked = SavedFiles::RequestedCount();
    for (int frame = 0; frame < 5; ++frame) {
        SavedFiles::Write(In("first"), [] { return "once"; });
        SavedFiles::Write(In("first"), [] { return "twice"; });
        if (frame % 2 == 0) SavedFiles::Write(In("second"), [] { return "every other frame"; });
        SavedFiles::EndFrame();
    }
    ASSERT_TRUE(SavedFiles::Flush());
    EXPECT_EQ(SavedFiles::RequestedCount() - asked, 5 + 3);
}

}  // namespace

}  // namespace gridlash
