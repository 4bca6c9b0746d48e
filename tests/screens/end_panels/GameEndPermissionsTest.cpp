/*
 * Calls the pacing rules of GameEndPermissions game after game and notes at which of them an
 * advert or the rating panel comes up. The advert tests only repeat the calls, while the rating
 * tests write the number of completed games into the profile themselves before asking. What was
 * shown, opened or stored is then read from the journal, the scene and the preferences on file.
 */
#include "engine/core/Time.h"
#include "screens/end_panels/GameEndPermissions.h"
#include "support/LevelFlowTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

class Pacing : public LevelFlowTest {
protected:
    /// Closes a full-screen advert, if one is up, and waits for the next to load.
    bool DismissAdvert() {
        if (!Shows("Interstitial")) return false;
        Play("tap PlaceholderAdvert.Close\nwait 1");
        return true;
    }
};

TEST_F(Pacing, AdvertsComeEveryThirdGameFromTheTenth) {
    LaunchWithAdverts();
    std::vector<int> withAdvert;
    for (int game = 1; game <= 17; ++game) {
        GameEndPermissions::IncreaseCompletedGames();
        // The flag alternates, and the expected games 10, 13 and 16 get true, false and true, so
        // the rhythm must not hang on it.
        GameEndPermissions::RequestAd(game % 2 == 0);
        if (DismissAdvert()) withAdvert.push_back(game);
    }
    EXPECT_THAT(withAdvert, ElementsAre(10, 13, 16));
    EXPECT_EQ(Profile().displayedInterstitialAdsNumber, 3);
}

TEST_F(Pacing, RestartsCountAsGamesAndEveryThirdThenShowsAnAdvert) {
    LaunchWithAdverts();
    std::vector<int> withAdvert;
    for (int restart = 1; restart <= 16; ++restart) {
        // Nothing else is called here, so ShowRestartAd has to move the count by itself.
        GameEndPermissions::ShowRestartAd();
        if (DismissAdvert()) withAdvert.push_back(restart);
    }
    EXPECT_THAT(withAdvert, ElementsAre(12, 15));
}

TEST_F(Pacing, TheRatingIsAskedForFourTimes) {
    Launch();
    Play("scene Empty");
    std::vector<int> asked;
    for (int game = 1; game <= 110; ++game) {
        Profile().completedGamesNumber = game;
        // A refusal leaves no panel to close. After a yes the panel must be gone before the next
        // request.
        if (!GameEndPermissions::RequestRateAppPanel()) continue;
        asked.push_back(game);
        Play("tap RateAppPanelController.OnCancelButtonPressed\ngone RateAppPanelController 1");
    }
    // Twenty games lie between requests. Games 87 and 107 would continue the row within the 110
    // played, but the fourth request is the last.
    EXPECT_THAT(asked, ElementsAre(7, 27, 47, 67));
    EXPECT_EQ(UserPreferences::instance()->LoadFromFile().rateAppsShowed, 4);
    EXPECT_EQ(JournalCount("open "), 0);
}

TEST_F(Pacing, TheRatingPanelHidesTheBannerWhileItIsUpAndNeverReturnsOnceRated) {
    LaunchWithAdverts();
    // The win makes this the seventh completed game, the first at which the rating is asked for.
    Profile().completedGamesNumber = 6;
    Win(4);
    EXPECT_EQ(JournalCount("advert show banner"), 1);
    EXPECT_FALSE(Shows("Banner"));

    // With scaled time stopped, the panel still has to close and the banner to return.
    Time::SetScale(0);
    Play("tap RateAppPanelController.OnRateUsButtonPressed\ngone RateAppPanelController 1\nuntil Banner 0.1");
    EXPECT_EQ(JournalCount("advert show banner"), 2);
    EXPECT_EQ(JournalCount("open " + Globals::instance()->rateAppLink_Android), 1);
    EXPECT_TRUE(UserPreferences::instance()->LoadFromFile().gameRated);
    // An unrated player is asked at game 27, so the refusal comes from the rating given above.
    Profile().completedGamesNumber = 27;
    EXPECT_FALSE(GameEndPermissions::RequestRateAppPanel());
}

TEST_F(Pacing, TheBannerStaysFromLevelToLevelAndGoesWithTheLevelScene) {
    LaunchWithAdverts();
    Play("level Standard 4\nuntil Banner 1\ntap GameRoomUIController.OnRestart\nwait 2");
    EXPECT_EQ(JournalCount("advert hide banner"), 0);
    Play("tap GameRoomUIController.OnBackToMainMenu\ngone Banner 1");
}

}  // namespace

}  // namespace gridlash
