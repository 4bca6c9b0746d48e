#include <cerrno>
#include <cstdio>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DES.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"

namespace {

/// Counts down the file operations; the one that reaches zero fails.
int operationsUntilFailure = -1;

bool FailsNow() {
    if (operationsUntilFailure < 0 || operationsUntilFailure-- > 0) return false;
    errno = EIO;
    return true;
}

}  // namespace

// The linker routes the game's calls through these: see tests/CMakeLists.txt.
extern "C" {
std::FILE* __real_fopen(const char*, const char*);
std::size_t __real_fwrite(const void*, std::size_t, std::size_t, std::FILE*);
int __real_fflush(std::FILE*);
int __real_fdatasync(int);
int __real_rename(const char*, const char*);

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    return FailsNow() ? nullptr : __real_fopen(path, mode);
}

std::size_t __wrap_fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* stream) {
    if (!FailsNow()) return __real_fwrite(data, size, count, stream);
    __real_fwrite(data, size * count / 2, 1, stream);
    return 0;
}

int __wrap_fflush(std::FILE* stream) {
    return FailsNow() ? EOF : __real_fflush(stream);
}
int __wrap_fdatasync(int file) {
    return FailsNow() ? -1 : __real_fdatasync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return FailsNow() ? -1 : __real_rename(from, to);
}
}

namespace gridlash {
namespace {

constexpr auto key = "testkey1";

class FailingDiskTest : public GameTest {
protected:
    void Store(const char* file, const std::string& json) {
        WriteTestFile(options.dataFolder / file, DES::EncryptToBase64(json, key));
    }

    Json Stored(const char* file) {
        return Json::Parse(DES::DecryptFromBase64(ReadWholeFile(options.dataFolder / file), key));
    }

    /// Launches, earns and saves in a process of its own. False when it got by with fewer operations.
    bool PlayWithFailureAfter(int operations) {
        std::fflush(nullptr);
        if (fork() == 0) {
            operationsUntilFailure = operations;
            try {
                Launch();
                UserPreferences::instance()->playerData.money += 100;
                UserPreferences::instance()->Save();
                GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
            } catch (const FatalError&) {
                // Stopping is the right answer to a file that cannot be read.
            }
            _exit(operationsUntilFailure < 0 ? 0 : 1);
        }
        int status = 0;
        wait(&status);
        EXPECT_TRUE(WIFEXITED(status)) << "crashed after " << operations << " operations";
        return status == 0;
    }
};

TEST_F(FailingDiskTest, WhicheverOperationFailsEachSaveIsTheOldOneOrTheNew) {
    options.settings = {fmt::format("profileKey={}", key), fmt::format("progressKey={}", key)};
    std::set<std::pair<std::int64_t, std::int64_t>> outcomes;
    bool failed = true;
    for (int operations = 0; failed; ++operations) {
        std::filesystem::remove_all(options.dataFolder);
        Store("userPreferences.dat", R"({"money": 1234})");
        Store("pgrs_1.bin",
              R"({"LevelsCompleted": [{"absoluteLevelId": 1, "levelScore": 2, "isLocked": false}]})");
        failed = PlayWithFailureAfter(operations);
        outcomes.emplace(
            Stored("userPreferences.dat")["money"].AsInteger(),
            Stored("pgrs_1.bin")["LevelsCompleted"].AsList().front().Find("levelScore")->AsInteger());
    }
    using testing::Pair;
    EXPECT_THAT(outcomes, testing::ElementsAre(Pair(1234, 2), Pair(1234, 3), Pair(1334, 2), Pair(1334, 3)));
}

}  // namespace
}  // namespace gridlash
