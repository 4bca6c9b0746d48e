/*
 * Exercises Files::Read and Files::Write on a real folder. Reads must tell absent, empty and
 * unreadable files apart, and a write that fails or is killed must leave one complete version
 * behind.
 */
#include "engine/storage/Files.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "support/KilledWhileSaving.h"

namespace gridlash {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public GameTest {
protected:
    const fs::path file = options.dataFolder / "save";
};

TEST_F(FilesTest, TellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(Files::Read(file), std::nullopt);

    ASSERT_TRUE(Files::Write(file, ""));
    EXPECT_EQ(Files::Read(file), "");

    fs::create_directory(options.dataFolder / "folder");
    // The link's target does not exist, yet the read must throw: only a name that is absent itself
    // gives nullopt.
    fs::create_symlink("unplugged/disk", options.dataFolder / "dangling");
    // Reading this one from its start is an I/O error.
    fs::create_symlink("/proc/self/mem", options.dataFolder / "faulty");
    for (const char* name : {"folder", "dangling", "faulty"}) {
        EXPECT_THROW(Files::Read(options.dataFolder / name), FileError) << name;
    }
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesOnlyTheOldFile) {
    ASSERT_TRUE(Files::Write(file, "old"));

    // Both writes exceed the 100 bytes, and resetting the optional ends the limit before anything
    // is checked.
    std::optional<FileSizeLimit> fullDisk(100);
    const bool smallWritten = Files::Write(file, std::string(200, 'n'));
    const bool largeWritten = Files::Write(file, std::string(200'000, 'n'));
    fullDisk.reset();

    EXPECT_FALSE(smallWritten);
    EXPECT_FALSE(largeWritten);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("save could not be written"), HasSubstr("File too large")));
    EXPECT_EQ(ReadWholeFile(file), "old");
    // One entry means that neither failed write left a draft beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 1);
}

TEST_F(FilesTest, AProcessKilledWhileSavingLeavesTheOldFileOrTheNew) {
    const std::string versions[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    ASSERT_TRUE(Files::Write(file, versions[0]));

    for (int round = 0; round < 30; ++round) {
        const auto saveForEver = [&] {
            for (int save = 1; Files::Write(file, versions[save % 2]); ++save) continue;
        };
        // The delay grows with the square of the round, from 0 to 29 * 29 * 20 = 16,820
        // microseconds, so kills fall most densely at the start of saving.
        ASSERT_TRUE(KilledWhileSaving(std::chrono::microseconds(round * round * 20), saveForEver));
        const std::string found = ReadWholeFile(file);
        // The versions differ in length and letter, so a cut or mixed file equals neither.
        ASSERT_TRUE(found == versions[0] || found == versions[1])
            << found.size() << " bytes in round " << round;
    }
}

}  // namespace

}  // namespace gridlash
