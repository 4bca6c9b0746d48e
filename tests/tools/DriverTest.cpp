/*
 * Runs the driver on short scripts and checks what it gives back: printed values in `out`,
 * messages in `log`, and the exit status. The tests cover printing, failures and tapping by
 * operation, each through the `Drive` of the common fixture.
 */
#include "support/GameTest.h"

namespace gridlash {
namespace {

using DriverTest = GameTest;
using testing::HasSubstr;

TEST_F(DriverTest, PrintsOnAFreshLineAfterTheGamesOwnOutput) {
    const DriveResult result = Drive("# a comment\nuntil MainMenu\nprint Globals.showAdsFrequency\n");
    EXPECT_EQ(result.status, 0) << result.log;
    // The newline put in front lets the match begin at the very start of the output too, while
    // other text before the name on its line makes it fail.
    EXPECT_THAT("\n" + result.out, HasSubstr("\nGlobals.showAdsFrequency = 3\n"));
}

TEST_F(DriverTest, BadInputGivesOneMessageAndTheRightStatus) {
    struct Case {
        const char* script;
        const char* arguments;
        int status;
        const char* message;
    };
    AddAsset("Scenes/Broken.json", R"({"children": [{"use": "Prefabs/Missing"}]})");
    // Status 1 stands for a command that is malformed or does not come true, 2 for a scene,
    // setting or argument that cannot be used. A broken scene opened from within the script counts
    // as the second kind.
    const Case cases[] = {
        {"wait 0\njump", "", 1, "line 2: jump: there is no such command"},
        {"wait soon", "", 1, "not a usable number"},
        {"press 1", "", 1, "ends too soon"},
        {"until Nothing 0.1", "", 1, "not there after 0.1 s"},
        {"wait 2\nexpect Globals.RateAppsLimit 4", "", 1, "it is 3"},
        {"scene Broken", "", 2, "Scenes/Broken.json: child 1: Prefabs/Missing.json"},
        {"wait 2", "--scene Nowhere", 2, "Scenes/Nowhere.json"},
        {"", "--set nothing=1", 2, "no setting \"nothing\""},
        {"", "--set notch=deep", 2, "--set notch"},
        {"", "--set platform=Toaster", 2, "settings.json: platform"},
        {"", "--size 0x0", 2, "--size"},
    };
    for (const Case& bad : cases) {
        const DriveResult result = Drive(bad.script, bad.arguments);
        EXPECT_EQ(result.status, bad.status) << bad.message;
        EXPECT_THAT(result.log, HasSubstr(bad.message));
    }
}

TEST_F(DriverTest, TapsAButtonByTheOperationThatCodeBoundToIt) {
    const DriveResult result =
        Drive("tap AgreeButton\ntap TopMenuBehaviour.OptionsButtonPressed\nuntil OptionsPanelController 1");
    EXPECT_EQ(result.status, 0) << result.log;
}

}  // namespace
}  // namespace gridlash
