/*
 * Starts the whole game through the shared fixture and inspects what a launch leaves behind: the
 * active scene, the progress files, the journal of outside calls, the error list and the links
 * held by Globals. Settings and assets have to be in place before Launch, so each test that needs
 * them fills them in first.
 */
#include "frame/core/Globals.h"
#include "frame/levels/GameProgress.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using LaunchTest = GameTest;

TEST_F(LaunchTest, AFirstLaunchReachesTheMenuWithOnlyTheStandardModeOpen) {
    Launch();

    EXPECT_EQ(Scene::ActiveName(), "MainMenu");
    EXPECT_NEAR(Time::Now(), 1.15, 0.15);
    for (const GameMode mode : playableGameModes) {
        EXPECT_TRUE(
            std::filesystem::exists(options.dataFolder / fmt::format("pgrs_{}.bin", static_cast<int>(mode))));
        EXPECT_EQ(GameModeProgress::Build(mode).IsUnlocked(), mode == GameMode::Standard);
    }
    EXPECT_THAT(journal, testing::IsSupersetOf(
                             {"second-advert-sdk initialize", "analytics initialize", "cloud sign-in"}));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LaunchTest, TheSignInIsAnsweredEvenAfterTheLaunchSceneHasGone) {
    options.settings = {"cloud=local"};
    Launch();
    Wait(0.5);
    EXPECT_TRUE(Logged("Cloud game service sign-in: True"));
}

TEST_F(LaunchTest, ALinkIsAnAddressOrAPageAmongTheAssets) {
    AddAsset("our games #1.html", "");
    options.settings = {"ourGamesLink_Android=our games #1.html",
                        "rateAppLink_Android=https://example.org/a b"};
    Launch();

    EXPECT_THAT(Globals::instance()->privacyPolicyLink,
                testing::MatchesRegex("file:///.*/assets/about.html"));
    // A name found among the assets becomes a file address, so its spaces turn into %20 and its #
    // into %23; left bare, the # would begin a fragment.
    EXPECT_THAT(Globals::instance()->ourGamesLink, testing::EndsWith("/assets/our%20games%20%231.html"));
    // A web address is passed on as it was written, space included.
    EXPECT_EQ(Globals::instance()->rateAppLink, "https://example.org/a b");
}

}  // namespace

}  // namespace gridlash
