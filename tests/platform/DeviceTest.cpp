/*
 * Checks that opening a link hands the address whole to an external opener found on the search
 * path, with no shell reading it and no fork handlers run in the game's process.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <pthread.h>

#include "platform/Device.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

namespace fs = std::filesystem;

// Lives outside the test because the fork handler is a plain function pointer, which a lambda with
// captures cannot become.
std::atomic<int> forks = 0;

class DeviceTest : public SceneTest {};

TEST_F(DeviceTest, ALinkGoesToTheOpenerAsOneArgumentWithoutAForkOfTheGame) {
    // An opener that tells what it was given, once it has told all of it.
    const fs::path opened = scratch.Path() / "opened";
    const fs::path opener = scratch.Path() / "bin/xdg-open";
    WriteTestFile(
        opener,
        "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >\"$OPENED.part\" && mv \"$OPENED.part\" \"$OPENED\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // The scratch folder comes first, so this opener is found before an installed one.
    setenv("PATH", fmt::format("{}:{}", opener.parent_path().native(), std::getenv("PATH")).c_str(), 1);
    setenv("OPENED", opened.c_str(), 1);
    pthread_atfork([] { ++forks; }, nullptr, nullptr);

    Device::Start({.dataFolder = options.dataFolder, .language = "en"});
    const fs::path taken = scratch.Path() / "taken";
    // Space, quotes and command substitution are all in the address. If a shell read it, the file
    // "taken" would appear.
    const std::string url =
        fmt::format("https://example.com/a b?c=$(touch {0})&d='e';touch {0}", taken.native());
    Device::OpenUrl(url);
    while (!fs::exists(opened)) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_EQ(ReadWholeFile(opened), "1\n" + url + "\n");
    EXPECT_EQ(forks, 0);
    EXPECT_FALSE(fs::exists(taken));
    EXPECT_EQ(JournalCount("open " + url), 1);
}

}  // namespace
}  // namespace gridlash
