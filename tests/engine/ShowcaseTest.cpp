/*
 * Feeds a script of commands to the game through Drive and compares the printed output and the
 * saved pictures, so that one script must replay to the same game whether or not it draws.
 */
#include <regex>

#include "support/GameTest.h"

namespace gridlash {
namespace {

using ShowcaseTest = GameTest;

TEST_F(ShowcaseTest, AScriptGivesTheSameGameEveryTimeDrawnOrNot) {
    const std::string arguments = "--set firstScene=Showcase";
    const std::string script = ReadWholeFile(TestsFolder() / "scripts/showcase.txt");
    const auto picture = [&](const char* name) { return ReadWholeFile(scratch.Path() / name); };

    const DriveResult first = Drive(script, arguments);
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_THAT(first.out, testing::HasSubstr("Ball at"));
    const std::string firstPicture = picture("showcase-bounce.png");
    EXPECT_TRUE(firstPicture != picture("showcase-start.png"));

    EXPECT_EQ(Drive(script, arguments).out, first.out);
    EXPECT_TRUE(picture("showcase-bounce.png") == firstPicture);

    // The dot stops at a line's end, so each screenshot command leaves an empty line behind and
    // the commands after it keep their places.
    const std::string undrawn = std::regex_replace(script, std::regex("screenshot .*"), "");
    EXPECT_EQ(Drive(undrawn, arguments).out, first.out);
}

TEST_F(ShowcaseTest, AScreenshotThatCannotBeWrittenFailsItsLine) {
    const DriveResult result = Drive("wait 0\nscreenshot no/such/folder.png", "--set firstScene=Showcase");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.log, testing::HasSubstr("line 2"));
}

}  // namespace
}  // namespace gridlash
