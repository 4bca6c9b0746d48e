/*
 * Drives the advert views in a running scene against a loopback server and checks what the player
 * would see and what gets reported. Data takes one path: a test offers a server answer with its
 * media, fetches it into the cache, has a view made from it, then plays taps and waits. Results
 * are read back from three places: the scene, the journal with its opened links, and the event
 * bodies that reached the server. The order matters, since a view is built from what an earlier
 * question brought, and the journal and the server's record build up within a test.
 */
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/ui/RawImage.h"
#include "services/house_ads/HouseAdsTest.h"
#include "services/house_ads/views/BannerHouseAd.h"
#include "services/house_ads/views/InterstitialHouseAd.h"
#include "services/house_ads/views/VideoAd.h"
#include "support/LongRuns.h"
#include "support/Mutated.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HouseAdViewsTest : public HouseAdsTest {
protected:
    // The reply is swapped after the fetch and before the view is made. Questions sent from then
    // on get an answer of type 99 and not the same advert again.
    void Show(const HouseAdResponseDTO& answer, const std::string& media) {
        Offer(answer, media);
        Fetch();
        server.Serve("/GetAd.php", {R"({"adId":1,"adType":99,"url":"-","clickUrl":"-"})"});
        EXPECT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(start));
    }

    // Returns the placement, which is the single child, and not the screen around it. The
    // placement may remove itself later, so a test that waits should hold a Handle and not this
    // reference.
    Object& PlaceBanner() {
        return *Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [
            {"use": "HouseAds/BannerPlacement", "placement": "OPTIONS_BANNER"}]})")
                    .Children()
                    .front();
    }

    /// The values that the analytics server got, by event.
    std::multimap<std::string, double> Events() {
        // Gives the last reports time to reach the server. The multimap then sorts by event name,
        // so expected lists are alphabetical and not in order of sending, and an event sent twice
        // shows up twice.
        Wait(0.05);
        std::multimap<std::string, double> events;
        for (const std::string& body : server.Bodies("/events")) {
            Json event = Json::Parse(body);
            events.emplace(event["event"].AsString(), event["value"].AsNumber());
        }
        return events;
    }

    // The tolerance absorbs the frames spent on taps and polling: an expected 2.1 accepts about
    // 1.95 to 2.25. Events without a duration carry the value 1.
    static auto Event(const char* name, double value = 1) {
        return testing::Pair(name, testing::DoubleNear(value, 0.15));
    }

    // Expects the object to be in the scene. Tests for absence use Scene::FindNamed directly.
    static Object& Part(std::string_view name) { return *Handle(Scene::FindNamed(name)); }

    // A press shrinks the object, sliding away restores it, and the release elsewhere must not
    // count as a click. As the journal may hold no opened link at the end, call this before the
    // first real tap of a test.
    void PressAndSlideOff(Object& object, float pressedScale) {
        driver->Press(object.Require<RectTransform>().ScreenCenter());
        EXPECT_FLOAT_EQ(object.LocalScale().x, pressedScale);
        driver->Move({1, 1});
        EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
        driver->Release();
        EXPECT_EQ(JournalCount("open"), 0);
    }
};

TEST_F(HouseAdViewsTest, APictureStaysAfterItsLinkAndGoesWhenThePlayerIsBack) {
    Show(Answer(AdType::InterstitialPortrait), PngOfSize(600, 2400));
    // Read before any frame has passed: the panel begins transparent and fades in during the wait.
    EXPECT_EQ(Part("InterstitialPortraitImagePanel").Require<CanvasGroup>().alpha, 0);
    Wait(2);
    // The picture is 2400 high and has to fit 1920, so its scale is 1920 / 2400 = 0.8.
    EXPECT_NEAR(Part("AdImage").LocalScale().y, 1920.0 / 2400, 1e-4);
    EXPECT_EQ(Part("AdButtonImage").Require<Image>().color, Color::Parse("#56c447"));
    EXPECT_EQ(Part("AdButtonText").Require<Label>().text, "GET IT");
    EXPECT_THAT(
        server.Bodies("/events"),
        ElementsAre(
            R"({"app_id":7,"language":"en","placement_id":3,"ad_name":"kite.v2","event":"View","value":1.0})"));

    // Focus that comes before any click must not be taken for the player's return, or the picture
    // would be gone before the tap below.
    Device::FocusChanged(true);
    PressAndSlideOff(Part("AdButtonImage"), 0.88f);
    Play("tap AdButtonImage");
    EXPECT_EQ(JournalCount("open https://example.org/kite"), 1);
    Device::FocusChanged(false);
    // These three seconds away from the game are the 3 in TimeOutsideAppAfterClick. The view has
    // to last until focus is back.
    Wait(3);
    ASSERT_TRUE(Scene::Find<InterstitialHouseAd>());
    Device::FocusChanged(true);
    Play("gone InterstitialHouseAd 0.2");
    EXPECT_THAT(Events(), ElementsAre(Event("Click"), Event("TimeOutsideAppAfterClick", 3),
                                      Event("TimeToClick", 2.1), Event("View")));
}

TEST_F(HouseAdViewsTest, ASmallPictureKeepsItsSizeAndClosesEvenWhilePaused) {
    // With the time scale at 0 the fades, the closing and the measured TimeToClose of 1 have to
    // run on real time.
    Time::SetScale(0);
    Show(Answer(AdType::InterstitialLandscape), PngOfSize(300, 200));
    Wait(1);
    // Pictures are shrunk to fit but not enlarged: 300 by 200 already fits, so the scale stays 1.
    EXPECT_EQ(Part("AdImage").LocalScale(), Vec2(1));
    EXPECT_EQ(Part("Header").Require<Image>().sprite.Name(), "interstitial_landscape_image_header");
    Play("tap InterstitialHouseAd.OnCloseButtonClicked\ngone InterstitialHouseAd 0.2");
    EXPECT_THAT(Events(), ElementsAre(Event("Close"), Event("TimeToClose", 1), Event("View")));
}

TEST_F(HouseAdViewsTest, OnlyWebAndStoreLinksAreOpened) {
    // The scheme decides, whatever its case: HTTP passes, while a web address that merely follows
    // other text does not. A refused link also leaves no click in the journal, though the view
    // closes all the same.
    const std::map<std::string, int> openings{{"file:///bin/sh", 0},      {"/bin/sh", 0},
                                              {"javascript:alert(1)", 0}, {"--help http://example.org", 0},
                                              {"HTTP://example.org", 1},  {"market://details?id=kite", 1}};
    for (const auto& [link, count] : openings) {
        HouseAdResponseDTO answer = Answer(AdType::WindowedPortraitVideo);
        answer.clickUrl = link;
        // The counts below are per link, so entries of the previous one must go.
        journal.clear();
        Show(answer, Video());
        Play("tap AdButtonImage\ngone WindowedVideoAd 0");
        EXPECT_EQ(JournalCount("open"), count) << link;
        EXPECT_EQ(JournalCount("house-ad Click"), count) << link;
    }
}

TEST_F(HouseAdViewsTest, AFullScreenVideoPlaysAndCountsDownBeforeItCanBeClosed) {
    Time::SetScale(0);
    Show(Answer(AdType::FullScreenPortraitVideo), Video());
    // Held by reference, so that the same texture can be read again later: its first pixel turns
    // from red to blue as the video plays.
    const Texture& screen = Scene::Find<RawImage>()->texture;
    EXPECT_GT(screen.Pixels().At(0, 0).r, 200);

    // Half a second of offset puts each reading in the middle of a second: "5" is read at 0.5 and
    // "1" at 4.5.
    Wait(0.5);
    for (const char* secondsLeft : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(Part("SecondsLeftText").Require<Label>().text, secondsLeft);
        // Pressing during the countdown must do nothing. If it closed the view, the next reading
        // of the label would find no object.
        driver->Press(Part("CloseButton").Position());
        driver->Release();
        Wait(1);
    }
    EXPECT_GT(screen.Pixels().At(0, 0).b, 200);
    EXPECT_FALSE(Scene::FindNamed("SecondsLeftText"));
    EXPECT_TRUE(Scene::FindNamed("CloseButtonImage"));
    Play("tap CloseButton\ngone InterstitialVideoAd 0");
    // The waits add up to 0.5 + 5 * 1 = 5.5 seconds, and the tap takes the rest. A single Close
    // shows that the five early presses were not reported.
    EXPECT_THAT(Events(), ElementsAre(Event("Close"), Event("TimeToClose", 5.7), Event("View")));
}

TEST_F(HouseAdViewsTest, EveryVideoViewFitsEveryScreenAndCanBeClosed) {
    const std::map<AdType, std::string> templates{
        {AdType::FullScreenPortraitVideo, "FullScreenPortraitVideo"},
        {AdType::FullScreenLandscapeVideo, "FullScreenLandscapeVideo"},
        {AdType::WindowedPortraitVideo, "WindowedPortraitVideo"},
        {AdType::WindowedLandscapeVideo, "WindowedLandscapeVideo"}};
    // One screen is wide for a portrait game, at 0.75, and the other narrow, at about 0.43. The
    // close button has to be within reach on both.
    for (const Vec2 size : {Vec2(720, 960), Vec2(450, 1050)}) {
        Screen::Resize(size);
        for (const auto& [type, name] : templates) {
            Show(Answer(type), Video());
            Play("until " + name + " 0\nwait 1\ntap CloseButton\ngone " + name + " 0");
        }
    }
}

TEST_F(HouseAdViewsTest, MediaDamagedInTheCacheLeavesNothingAndReportsNothing) {
    // A download is checked before it is cached, so the damage is done to the file on the disk.
    const auto damage = [this](AdType type, int placement, const std::string& media) {
        // Picks both the media and the file name to overwrite. Another picture type passed to this
        // lambda has to be added here, or the damage would go to video.mp4.
        const bool isPicture = type == AdType::InterstitialPortrait || type == AdType::Banner;
        Offer(Answer(type), isPicture ? PngOfSize(9, 9) : Video());
        Fetch(static_cast<Placement>(placement));
        WriteTestFile(Cached(fmt::format("{}/tmp/{}", placement, isPicture ? "sprite.png" : "video.mp4")),
                      media);
        server.Serve("/GetAd.php", {R"({"adId":1,"adType":99,"url":"-","clickUrl":"-"})"});
    };
    for (const AdType type : {AdType::InterstitialPortrait, AdType::FullScreenLandscapeVideo}) {
        // Both types meet both files, so each view also gets media of the wrong kind. The first 40
        // bytes of a PNG hold its signature and header, 8 + 25 = 33 bytes, and stop inside the
        // next chunk.
        for (const std::string& media : {PngOfSize(9, 9).substr(0, 40), Video().substr(0, 900)}) {
            damage(type, 3, media);
            // Creation still succeeds, so it is up to the view to find the damage and take its
            // canvas away.
            EXPECT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(start));
            Play("gone Canvas 0.05");
        }
    }
    // Placement 2 is the OPTIONS_BANNER that PlaceBanner spawns.
    damage(AdType::Banner, 2, PngOfSize(9, 9).substr(0, 40));
    PlaceBanner();
    Play("gone BannerPlacement 0.1");
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(HouseAdViewsTest, ABannerPlacementShowsOnlyABanner) {
    // Nothing is fetched beforehand. Each placement below shows what the question of the one
    // before it brought: nothing, then the portrait picture, then the banner.
    Offer(Answer(AdType::InterstitialPortrait), PngOfSize(64, 16));
    const Handle withoutAdvert(&PlaceBanner());
    Wait(0.2);
    EXPECT_FALSE(withoutAdvert);

    Offer(Answer(AdType::Banner), PngOfSize(64, 16));
    const Handle withOtherType(&PlaceBanner());
    Wait(0.2);
    // An advert of another type leaves the placement alive but without an image, unlike having no
    // advert, which removes it.
    EXPECT_TRUE(withOtherType);
    EXPECT_FALSE(Scene::FindNamed("BannerImage"));

    PlaceBanner();
    Wait(1);
    EXPECT_EQ(Part("BannerImage").Require<Image>().sprite.Size(), Vec2(64, 16));
    PressAndSlideOff(Part("BannerImage"), 0.94f);
    Play("tap BannerHouseAd.OnClickAction");
    EXPECT_EQ(JournalCount("open https://example.org/kite"), 1);
    EXPECT_THAT(Events(), ElementsAre(Event("Click"), Event("TimeToClick", 1.1), Event("View")));
    // A banner stays after its click, where the interstitial goes.
    EXPECT_TRUE(Scene::Find<BannerHouseAd>());

    Show(Answer(AdType::Banner), PngOfSize(64, 16));
    EXPECT_FALSE(Scene::Find<InterstitialHouseAd>());
}

TEST_F(HouseAdViewsTest, MangledRepliesMediaAndStatusFilesNeverStopTheGame) {
    // A fixed seed repeats the same damage in each run, so a failing round can be replayed.
    RandomGenerator random(7);
    Screen::Resize({45, 80});
    const std::string picture = PngOfSize(16, 16);
    const std::string video = Video();
    for (int round = 0; round < MutationRounds(120); ++round) {
        SCOPED_TRACE(round);
        const auto type = static_cast<AdType>(random.Between(2, 7));
        // Relies on the order of AdType: within the drawn range, values up to
        // InterstitialLandscape take a picture and higher ones a video.
        const std::string& media = type > AdType::InterstitialLandscape ? video : picture;
        // Rounds go in threes: 0 damages the media, 1 the reply and 2 the status file, so one
        // round tests one kind of damage.
        Offer(Answer(type), round % 3 == 0 ? Mutated(media, random) : media);
        if (round % 3 == 1) {
            // The media address stays whole, so that nothing but our server is ever called.
            HouseAdResponseDTO answer = Answer(type);
            // Takes the address out as a quoted JSON string and leaves an empty one, whose field
            // the next line cuts out. The reply is then {"url":"...", followed by the mangled rest
            // without its opening brace.
            const std::string url = ToJson(std::exchange(answer.url, "")).Dump();
            std::string text = Replaced(ToJson(answer).Dump(), R"("url":"",)", "");
            server.Serve("/GetAd.php", {R"({"url":)" + url + "," + Mutated(text.substr(1), random)});
        }
        Fetch();
        const auto status = Cached("3/status.ini");
        // The media and the reply are whole in these rounds, so the fetch has written a status
        // file to damage.
        if (round % 3 == 2) WriteTestFile(status, Mutated(ReadWholeFile(status), random));

        server.Serve("/GetAd.php", {R"({"adId":-1})"});
        // The result is ignored: a damaged advert may be shown or refused, and the taps below are
        // played only for a view that exists.
        HouseAdsPlacement::CreateAdAtPlacement(start);
        Wait(1);
        Play("screenshot " + (scratch.Path() / "view.png").string());
        Play(Scene::Find<InterstitialHouseAd>() ? "tap CloseButtonImage" : "");
        Play(Scene::Find<VideoAd>() ? "tap AdButtonImage" : "");
        Play("gone Canvas 0.2");
    }
    // Without this the test would also pass if no advert ever came up.
    EXPECT_GT(JournalCount("house-ad View"), 0);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace gridlash
