/*
 * Plays scripts in whole runs of the game and checks which adverts each run fetches, shows and
 * reports. The runs of one test share a data folder, so consent, view counters and cached adverts
 * pass from one process to the next, and their order is part of each test. The loopback server
 * belongs to the test and outlives the runs: its replies are changed between them, and its record
 * covers all of them. Evidence comes from the journal that a run returns, from the requests the
 * server got and from checks inside the scripts.
 */
#include "services/cross_promotion/AdJson.h"
#include "services/house_ads/HouseAdsTest.h"

namespace gridlash {
namespace {

/// Whole runs of the game, each a process of its own on the same data folder.
class HouseAdsInTheGameTest : public HouseAdsTest {
protected:
    // Leaves out the base fixture's preparation in this process. Consent is given by the player
    // inside a run, with the agree script.
    void SetUp() override {}

    /// Returns the journal.
    std::string Run(const std::string& script, const std::string& arguments = "") {
        const DriveResult result = Drive(
            script, fmt::format("--journal --set houseAdsAddress={} --set houseAdsAnalyticsAddress={} {}",
                                server.Address(""), server.Address("/events"), arguments));
        EXPECT_EQ(result.status, 0) << result.log;
        return result.out;
    }

    // Filters by the placement in the body, because one run also asks for other placements, such
    // as the menu banner.
    std::vector<std::string> QuestionsFor(Placement placement) const {
        std::vector<std::string> bodies = server.Bodies("/GetAd.php");
        std::erase_if(bodies, [placement](const std::string& body) {
            return ParseRecord<HouseAdRequestDTO>(body).placement != static_cast<int>(placement);
        });
        return bodies;
    }

    // Goes first in the first run that needs consent. Later runs on the same folder leave it out,
    // since the choice is stored.
    const std::string agree = "tap RODOInfoPanelController.OnAgreeButtonPressed\nwait 1\n";
};

TEST_F(HouseAdsInTheGameTest, WhatOneRunFetchesTheNextShowsOnceAtItsStart) {
    using testing::HasSubstr;
    Offer(Answer(AdType::InterstitialPortrait), PngOfSize(90, 160));
    // The start advert is asked for once the player agrees, but it is not shown in that same run,
    // not even when the menu is opened again.
    EXPECT_THAT(Run(agree + "scene MainMenu\nwait 1"), testing::Not(HasSubstr("house-ad")));

    // This run shows the portrait picture of the first one, while its own question brings the
    // video for the third. Going back to the menu must not show a second advert.
    Offer(Answer(AdType::FullScreenLandscapeVideo), Video());
    EXPECT_THAT(Run("until InterstitialHouseAd\nwait 1\ntap AdButtonImage\nscene MainMenu\n"
                    "gone InterstitialHouseAd 0\ngone VideoAd 0"),
                HasSubstr("open https://example.org/kite"));

    // The third run still shows the cached video. Its question is answered with no advert, which
    // empties the placement.
    server.Serve("/GetAd.php", {R"({"adId":-1})"});
    EXPECT_THAT(Run("until InterstitialVideoAd\nwait 0.5\ntap AdButtonImage\nwait 0.1"),
                HasSubstr("open https://example.org/kite"));
    EXPECT_THAT(Run("wait 3", "--language pl --set platform=IOS"), testing::Not(HasSubstr("house-ad")));

    // One question per run: the views go 0, 1, 2 as the English counter grows, and the Polish run
    // starts at 0 because counters are kept per language.
    EXPECT_THAT(QuestionsFor(start),
                testing::ElementsAre(
                    R"({"applicationId":100,"language":"en","platform":1,"placement":3,"views":0})",
                    HasSubstr(R"("views":1)"), HasSubstr(R"("views":2)"),
                    R"({"applicationId":100,"language":"pl","platform":2,"placement":3,"views":0})"));
    // The folders are application, language and placement. The answer without an advert has
    // removed the last one.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "100/en/3"));
}

TEST_F(HouseAdsInTheGameTest, NothingGoesOutBeforeTheConsentAndAgreeingStartsWhatTheMenuWould) {
    using testing::HasSubstr;
    using testing::Not;
    Offer(Answer(AdType::InterstitialPortrait), PngOfSize(90, 160));
    server.Serve("/AdsData/GetAdData.php", {R"({"AdName":"kite","ShowType":2,"AdImagePath":"/none"})"});
    const std::string crossPromotion = "--set crossPromotionAddress=" + server.Address("");
    // Adds up the requests to the four paths, so one number shows whether anything went out.
    const auto asked = [this] {
        std::size_t requests = 0;
        for (const char* path : {"/GetAd.php", "/GetStaticSprites.php", "/AdsData/GetAdData.php", "/events"})
            requests += server.Requests(path).size();
        return requests;
    };

    const std::string declined = Run("wait 3\ntap DisagreeButton\nwait 1", crossPromotion);
    // Follows a refusal on the same folder. The refusal is not final: the third run still finds
    // the panel to agree on.
    const std::string undecided = Run("wait 5\ngone InterstitialHouseAd 0", crossPromotion);
    for (const std::string& journal : {declined, undecided}) {
        EXPECT_THAT(journal, Not(HasSubstr("house-ad")));
        EXPECT_THAT(journal, Not(HasSubstr("analytics custom")));
    }
    EXPECT_EQ(asked(), 0u);

    // The menu has been open for a second when the player agrees, so the agreement itself has to
    // start these questions, without a return to the menu.
    Run("wait 1\n" + agree + "wait 1", crossPromotion);
    EXPECT_THAT(QuestionsFor(start), testing::SizeIs(1));
    EXPECT_THAT(QuestionsFor(Placement::MAIN_MENU_BANNER), testing::SizeIs(1));
    EXPECT_THAT(server.Requests("/GetStaticSprites.php"), testing::SizeIs(1));
    EXPECT_THAT(server.Requests("/AdsData/GetAdData.php"), testing::SizeIs(2));
    EXPECT_THAT(Run("until InterstitialHouseAd\nwait 1"), HasSubstr("house-ad View kite.v2"));
}

TEST_F(HouseAdsInTheGameTest, FullScreenAdvertsTakeTurnsAndNoBannerLiesOverThem) {
    Offer(Answer(AdType::InterstitialPortrait), PngOfSize(90, 160));
    for (const char* picture : {"/main.png", "/up.png", "/down.png"})
        server.Serve(picture, {PngOfSize(120, 120)});
    const AdJson crossPromotion{.AdImagePath = server.Address("/main.png"),
                                .AdName = "kite",
                                .ShowType = AdShowType::FullScreen,
                                .ButtonPressed = server.Address("/down.png"),
                                .ButtonReleased = server.Address("/up.png")};
    // The address carries a request number, so the same reply is registered for 1 and 2.
    for (const int runs : {1, 2}) {
        server.Serve(fmt::format("/AdsData/GetAdData.php?AdTypeRequest=1&ApplicationID=102&ValueOfRequest={}"
                                 "&PlatfromID=1",
                                 runs),
                     {ToJson(crossPromotion).Dump()});
    }
    const std::string withCrossPromotion = "--set crossPromotionAddress=" + server.Address("");
    const std::string win =
        ReadWholeFile(TestsFolder() / "solutions/Standard/1.txt") + "\nuntil UI_WinPanel\n";
    // Fills the caches: the house advert for the start and the one for the end panel, which the
    // next two runs show.
    Run(agree + win + "wait 2", withCrossPromotion);

    // The house advert comes first. The other full-screen advert has to stay inactive for as long
    // as it is open and appear after it closes.
    Run("until InterstitialHouseAd\nwait 3\nexpect FullScreenAd.isActive false\n"
        "tap InterstitialHouseAd.OnCloseButtonClicked\ngone InterstitialHouseAd\nwait 3\n"
        "expect FullScreenAd.isActive true",
        withCrossPromotion);

    const std::string journal = Run(win +
                                    "until InterstitialHouseAd\nwait 1\n"
                                    "tap InterstitialHouseAd.OnCloseButtonClicked\nwait 1");
    // Each search starts at the win sound or later, so that banners hidden or shown earlier in the
    // run do not count. The order has to be win, hide, close, show.
    const auto won = journal.find("sound snd_win");
    const auto hidden = journal.find("advert hide banner", won);
    const auto closed = journal.find("house-ad Close", won);
    // Stops here if the close is missing: npos is the largest value, so the comparison below would
    // pass for the wrong reason.
    ASSERT_NE(closed, std::string::npos) << journal;
    EXPECT_LT(hidden, closed) << journal;
    const auto shownAgain = journal.find("advert show banner", hidden);
    // Checked apart from the next line, since a missing entry is npos and would count as greater
    // than closed.
    EXPECT_NE(shownAgain, std::string::npos) << journal;
    EXPECT_GT(shownAgain, closed) << journal;
}

TEST_F(HouseAdsInTheGameTest, TheMenuAndTheOptionsShowTheirBanners) {
    Offer(Answer(AdType::Banner), PngOfSize(64, 16));
    // Opens both places once, so that each fetches the banner which the next run taps.
    Run(agree + "tap OptionsButton\nwait 1");
    Run("until MenuBanner\ntap MenuBanner\ntap OptionsButton\nwait 1\ntap OptionsBanner\nwait 0.1");
    // 1 is the banner of the menu and 2 that of the options.
    for (const int placement : {1, 2}) {
        const auto click = fmt::format(R"("placement_id":{},"ad_name":"kite.v2","event":"Click")", placement);
        EXPECT_THAT(server.Bodies("/events"), testing::Contains(testing::HasSubstr(click)));
    }
}

TEST_F(HouseAdsInTheGameTest, AnEndPanelShowsTheAdvertThatTheOneBeforeFetched) {
    Offer(Answer(AdType::WindowedPortraitVideo), Video());
    const std::string win =
        ReadWholeFile(TestsFolder() / "solutions/Standard/1.txt") + "\nuntil UI_WinPanel\n";
    // The first win finds nothing cached and must show no video, but its question brings one. The
    // second win shows it, and the panel under it has to work again once it is closed.
    Run(agree + win + "wait 1\ngone VideoAd 0\n" + win +
        "tap WindowedVideoAd.OnCloseButtonClicked\ntap UI_WinPanel.NextButtonPressed");
    // One question per panel: closing the advert and going on to the next level ask for nothing
    // more.
    EXPECT_EQ(QuestionsFor(Placement::FULL_SCREEN_BETTWEEN_LEVELS).size(), 2u);
}

}  // namespace
}  // namespace gridlash
