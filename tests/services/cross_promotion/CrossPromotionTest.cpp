/*
 * Runs the game's own adverts against a local server: asking for them, loading pictures, showing,
 * clicking, closing and coping with bad replies. The constructor prepares settings, scene and
 * pictures, which must be ready before Launch. LaunchWith then serves one advert, launches and
 * gives consent. Server requests, the journal and the seenads.dat file show what happened.
 */
#include "engine/core/Screen.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"
#include "services/cross_promotion/FullScreenAd.h"
#include "services/cross_promotion/NetworkAdsManager.h"
#include "services/cross_promotion/SpecialBannerAd.h"
#include "support/GameTest.h"
#include "support/LongRuns.h"
#include "support/LoopbackServer.h"
#include "support/Mutated.h"

namespace gridlash {
namespace {

constexpr auto endpoint = "/AdsData/GetAdData.php";

/// The real launch, into a main menu that is nothing but a banner slot.
class CrossPromotionTest : public GameTest {
protected:
    CrossPromotionTest() {
        options.settings.push_back("crossPromotionAddress=" + server.Address());
        AddAsset("Scenes/MainMenu.json", R"({"children": [
            {"use": "Prefabs/UI/Kit/Screen", "children": [{"use": "CrossPromotion/UI_BannerAd"}]}]})");
        server.Serve("/main.png", {PngOfSize(200, 300)});
        server.Serve("/up.png", {PngOfSize(120, 120)});
        server.Serve("/down.png", {PngOfSize(110, 110)});
    }

    AdJson Advert(AdShowType type) const {
        return {.AdImagePath = server.Address("/main.png"),
                .AdName = "kite",
                .ShowType = type,
                .AdUrl = "https://example.org/kite",
                .ButtonPressed = server.Address("/down.png"),
                .ButtonReleased = server.Address("/up.png")};
    }

    // Builds the exact request the game should send. For type 1 and 0 runs it ends in
    // AdTypeRequest=1&ApplicationID=102&ValueOfRequest=0&PlatfromID=1.
    static std::string Target(int adType, int gameRuns = 0) {
        return fmt::format("{}?AdTypeRequest={}&ApplicationID=102&ValueOfRequest={}&PlatfromID=1", endpoint,
                           adType, gameRuns);
    }

    // The reply is set for type 1 with 0 game runs, so it fits a new profile. It must be served
    // before the launch, as the game asks by itself.
    void LaunchWith(const AdJson& advert) {
        server.Serve(Target(1), {ToJson(advert).Dump()});
        Launch();
        StoreConsent();
    }

    // The advert's object exists before it is shown and stays hidden through its canvas. Call this
    // only while the object exists, since the search result is used unchecked; once it has gone,
    // tests use "gone" instead.
    static bool IsShown() { return Scene::Find<FullScreenAd>()->Require<Canvas>().IsEnabled(); }
    static RectTransform& Part(std::string_view name) {
        return Handle(Scene::FindNamed(name))->Require<RectTransform>();
    }

    LoopbackServer server;
};

TEST_F(CrossPromotionTest, AsksTwiceWithTheLoadedProfilesRuns) {
    AddAsset("Scenes/Ask.json", R"({"children": [{"components": {"NetworkAdsManager": {}}}]})");
    options.settings.emplace_back("firstScene=Ask");
    Launch();
    UserPreferences& preferences = *UserPreferences::instance();
    preferences.playerData.gameRuns = 12;
    preferences.playerData.RODOAccepted = true;
    preferences.Save();
    // Forces the profile onto disk before memory is cleared, so the 12 runs seen later can only
    // come from loading the file.
    SavedFiles::Flush();
    preferences.playerData = {};
    Wait(1);
    // Without a loaded profile nothing may be asked, however long the component has been running.
    EXPECT_TRUE(server.Requests(endpoint).empty());

    preferences.StartRoutine(preferences.Load());
    Wait(30);
    const auto post = [](int adType) {
        // The body is a single zero byte. It is built by length because a string made from a "\0"
        // literal would come out empty.
        return testing::FieldsAre("POST", Target(adType, 12), "application/json", std::string(1, '\0'));
    };
    EXPECT_THAT(server.Requests(endpoint), testing::UnorderedElementsAre(post(1), post(3)));
}

TEST_F(CrossPromotionTest, AClickedAdvertIsRememberedAndNotShownAgain) {
    // A broken list of seen adverts must not stop this one from showing; the click later replaces
    // the whole file with a valid list.
    WriteTestFile(options.dataFolder / "seenads.dat", R"({"listOfVisitedAds":["broken)");
    LaunchWith(Advert(AdShowType::FullScreen));
    Wait(0.3);
    // A close call this early must not cancel the advert, which is expected on screen a second
    // later.
    Scene::Find<FullScreenAd>()->OnCloseButtonClicked();
    Wait(1);
    ASSERT_TRUE(IsShown());
    const RectTransform& picture = Part("FullScreenAdImage");
    EXPECT_NEAR(picture.Width() * picture.Owner().Scale().x, Screen::Size().x * 0.9, 0.01);

    Play("tap FullScreenAdImage\ngone UI_FullScreenAd 1");
    EXPECT_EQ(JournalCount("open https://example.org/kite"), 1);
    EXPECT_EQ(ReadWholeFile(options.dataFolder / "seenads.dat"), R"({"listOfVisitedAds":["kite"]})");

    server.Serve(endpoint, {ToJson(Advert(AdShowType::FullScreen)).Dump()});
    const DriveResult next =
        Drive("until UI_BannerAd 4", "--set crossPromotionAddress=" + server.Address(endpoint));
    // Two requests from each of the two runs make 4. The picture was fetched just once, so the
    // second run dropped the known advert before loading it.
    EXPECT_EQ(server.Requests(endpoint).size(), 4u) << next.log;
    EXPECT_EQ(server.Requests("/main.png").size(), 1u);
}

TEST_F(CrossPromotionTest, AnAdvertShowsOnlyInTheMainMenuAndClosingIsNotAClick) {
    AdJson advert = Advert(AdShowType::FullScreen);
    // Both button states share one address here, and the advert must still load completely.
    advert.ButtonPressed = advert.ButtonReleased;
    LaunchWith(advert);
    // The advert waits hidden in a scene that isn't the main menu, appears on arrival there, and
    // hides again on leaving.
    Play("scene Empty\nwait 6");
    EXPECT_FALSE(IsShown());
    Play("scene MainMenu\nwait 1");
    EXPECT_TRUE(IsShown());
    Play("scene Empty\nwait 0.1");
    EXPECT_FALSE(IsShown());

    Play("scene MainMenu\nwait 1\ntap FullScreenAdCloseButton\ngone UI_FullScreenAd 1");
    EXPECT_EQ(JournalCount("open"), 0);
    // Closing leaves no record, so the advert isn't counted as seen.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "seenads.dat"));
}

TEST_F(CrossPromotionTest, AnAdvertWithAMissingPictureIsGivenUpUnseen) {
    server.Serve("/down.png", {"junk"});
    LaunchWith(Advert(AdShowType::FullScreen));
    // After 4.7 seconds of script the advert's object still exists but is hidden; it must be gone
    // at most 0.6 seconds later.
    Play("wait 0.2\nscene MainMenu\nwait 4.5");
    EXPECT_FALSE(IsShown());
    Play("gone UI_FullScreenAd 0.6");
}

TEST_F(CrossPromotionTest, TheSpecialBannerFillsTheSlotOfEachSceneThatHasOne) {
    LaunchWith(Advert(AdShowType::SpecialBanner));
    // The scene is left and loaded again, so the tap lands on a new slot, which must have been
    // filled from the advert already loaded.
    Play("until UI_BannerAd 1\nscene Empty\nwait 0.1\nscene MainMenu\ntap UI_BannerAd");
    // This is the slot's size; the served picture is 200 by 300 and must not change it.
    EXPECT_EQ(Part("UI_BannerAd").Size(), Vec2(640, 460));
    EXPECT_EQ(JournalCount("open https://example.org/kite"), 1);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "seenads.dat"));
}

TEST_F(CrossPromotionTest, MangledRepliesNeverStopTheGame) {
    Launch();
    // A fixed seed gives the same mangled replies on every run, so a failure can be repeated.
    RandomGenerator random(11);
    for (int round = 0; round < MutationRounds(200); ++round) {
        // Without addresses, so that nothing but our server is ever called.
        const AdJson advert{.AdName = "kite", .ShowType = static_cast<AdShowType>(random.Between(1, 2))};
        server.Serve(endpoint, {Mutated(ToJson(advert).Dump(), random)});
        Scene::Find<NetworkAdsManager>()->DownloadOnStartGameAd();
        Wait(0.05);
    }
    // Adverts left over from the rounds must clear away too: full screen ones within 5.1 seconds,
    // banners at once.
    Play("scene MainMenu\ngone FullScreenAd 5.1\ngone SpecialBannerAd 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace gridlash
