/*
 * Tests what lies beneath the views: asking for an advert, checking the answer and its media,
 * caching both, counting views and storing frame sprites. A download first lands in the tmp folder
 * of its placement, and a later ask moves it to the uncompressed folder and hands it out while the
 * question for the next one goes out. The tests look at both folders, at status.ini and at the
 * counter file. Those files are written on a saving thread, so a test waits for it before it reads
 * or plants them. Failures are staged at the server, on the disk or in the files, and the cache
 * has to stay consistent through them.
 */
#include "engine/storage/SavedFiles.h"
#include "frame/profile/UserPreferences.h"
#include "services/house_ads/HouseAdsTest.h"
#include "services/house_ads/service/LanguageHelper.h"
#include "services/house_ads/views/InterstitialHouseAd.h"
#include "support/DiskCalls.h"
#include "support/FileSizeLimit.h"

namespace gridlash {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class HouseAdsServiceTest : public HouseAdsTest {
protected:
    // The body is compared as text, so the order of the keys matters. Placement 3 is the one
    // called start, and the doubled braces are how fmt writes a literal one.
    static std::string Question(int views, int placement = 3) {
        return fmt::format(R"({{"applicationId":7,"language":"en","platform":1,"placement":{},"views":{}}})",
                           placement, views);
    }

    // Gives each sprite name the address /N, where N is its enum value. The pictures are not
    // served here, so a test can leave some of them out.
    void ServeSpriteList() {
        Json list;
        for (const FileNameCachedSprite type : allFrameSprites) {
            list[NameOf(type)] = server.Address(fmt::format("/{}", static_cast<int>(type)));
        }
        server.Serve("/GetStaticSprites.php", {list.Dump()});
    }

    // The sprite comes through a callback that writes to a local variable, so the wait has to
    // happen before this returns. If nothing is delivered in time, the result is an empty sprite.
    Sprite FrameSprite(FileNameCachedSprite type) {
        Sprite delivered;
        HouseAdsCachingSpritesManager::instance()->GetCachedSprite(
            type, {this, [&delivered](const Sprite& sprite) { delivered = sprite; }});
        Wait(0.1);
        return delivered;
    }

    // The side length tells pictures apart, so a test can see which download a file came from.
    static std::string Picture(int side = 3) { return PngOfSize(side, side); }

    fs::path CounterFile() const { return options.dataFolder / "HouseAdsShowIdManagerData.dat"; }
};

TEST_F(HouseAdsServiceTest, AnAdvertIsHandedOutAtTheAskAfterTheOneThatBroughtIt) {
    Offer(Answer(AdType::InterstitialPortrait), Picture(1));
    EXPECT_FALSE(Manager().AskForPlacementAd(start));
    // The first request is still on its way, so this ask must not send another: the list at the
    // end holds Question(0) once.
    EXPECT_FALSE(Manager().AskForPlacementAd(start));
    EXPECT_TRUE(Scene::FindNamed("HouseAdsRequest_0"));
    // The placement has no folder until its media has arrived.
    EXPECT_FALSE(fs::exists(Cached("3")));
    SavedFiles::WaitForWriting();
    // Asking alone creates the entry, at 0. The number grows when an answer has been dealt with.
    EXPECT_EQ(
        ReadWholeFile(CounterFile()),
        R"({"appIds":[{"appId":7,"languages":[{"language":"en","placements":[{"placementId":3,"showId":0}]}]}]})");

    Wait(0.1);
    EXPECT_FALSE(Scene::Find<HouseAdRequest>());
    // The download is ready in tmp, but nothing has been handed out yet, hence tmp_ready=1 with
    // is_ad_cached=0.
    EXPECT_EQ(ReadWholeFile(Cached("3/status.ini")),
              "[status]\ntmp_ready=1\nis_ad_cached=0\ncached_ad_type=2\nad_url=https://example.org/kite\n"
              "button_text=GET IT\nad_name=kite.v2\nbutton_color=#56C447\n");

    // Has to come before the ask, which hands out the first advert and fetches the next one in a
    // single call.
    Offer(Answer(AdType::InterstitialLandscape), Picture(2));
    const HouseAdDTO advert = Manager().AskForPlacementAd(start).value();
    EXPECT_EQ(advert.adType, AdType::InterstitialPortrait);
    // The path names the folder and not the file.
    EXPECT_EQ(advert.path, "file://" + Cached("3/uncompressed/").string());
    EXPECT_EQ(advert.adButtonColor, Color::Parse("#56c447"));
    EXPECT_TRUE(fs::is_empty(Cached("3/tmp")));

    Wait(0.1);
    // The second download has arrived by now and waits in tmp. The picture on show stays as it was
    // until the next ask swaps them.
    EXPECT_EQ(ReadWholeFile(Cached("3/uncompressed/sprite.png")), Picture(1));
    EXPECT_EQ(Manager().AskForPlacementAd(start)->adType, AdType::InterstitialLandscape);
    EXPECT_EQ(ReadWholeFile(Cached("3/uncompressed/sprite.png")), Picture(2));
    Wait(0.1);
    EXPECT_THAT(server.Bodies("/GetAd.php"), ElementsAre(Question(0), Question(1), Question(2)));
    EXPECT_EQ(server.Requests("/GetAd.php").front().contentType, "application/json");
}

TEST_F(HouseAdsServiceTest, NoAdvertEmptiesThePlacementAndAnUnsupportedOneChangesNothing) {
    Offer(Answer(AdType::Banner), Picture());
    Fetch();

    HouseAdResponseDTO playable = Answer(AdType::VideoAndGame);
    playable.url2 = playable.clickUrl2 = "https://example.org/game";
    Offer(playable, "other");
    Fetch();
    EXPECT_FALSE(Scene::Find<HouseAdRequest>());
    // The unsupported answer is not counted and leaves the waiting picture alone: the 1 comes from
    // the banner.
    EXPECT_EQ(Manager().GetShowIdForPlacementId(3), 1u);
    EXPECT_EQ(ReadWholeFile(Cached("3/tmp/sprite.png")), Picture());

    server.Serve("/GetAd.php", {R"({"adId":-1})"});
    Fetch();
    EXPECT_FALSE(Scene::Find<HouseAdRequest>());
    // An answer without an advert counts as a view, so the number goes from 1 to 2, and it empties
    // the placement.
    EXPECT_EQ(Manager().GetShowIdForPlacementId(3), 2u);
    EXPECT_FALSE(fs::exists(Cached("3")));
}

TEST_F(HouseAdsServiceTest, AWithdrawnConsentHoldsBackTheCachedAdvertAndItsReports) {
    Offer(Answer(AdType::InterstitialPortrait), PngOfSize(90, 160));
    Fetch();
    // Consent is withdrawn while an advert is already cached, so the check has to be made at
    // showing and at sending, not just at fetching.
    UserPreferences::instance()->playerData.RODOAccepted = false;
    EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(start));
    // Sent directly, with no view involved, to show that reports are held back on their own
    // account.
    HouseAdsAnalytics::SendEvent(3, "kite.v2", HouseAdsAnalyticsEvent::Click, 1);
    Wait(0.5);
    EXPECT_FALSE(Scene::Find<InterstitialHouseAd>());
    EXPECT_THAT(server.Requests("/GetAd.php"), SizeIs(1));
    EXPECT_THAT(server.Requests("/events"), testing::IsEmpty());
    EXPECT_EQ(JournalCount("house-ad"), 0);

    StoreConsent();
    // The advert was held back and not thrown away, so it can be shown as soon as consent is given
    // again.
    EXPECT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(start));
    Wait(0.5);
    EXPECT_TRUE(Scene::Find<InterstitialHouseAd>());
    EXPECT_THAT(server.Bodies("/events"), testing::Contains(HasSubstr(R"("event":"View")")));
}

TEST_F(HouseAdsServiceTest, IncompleteAnswersAreRejected) {
    const auto accepts = [](const char* text) {
        return HouseAdRequest::ValidateFirstResponse({{"", true}, text}).has_value();
    };
    // The smallest answer that passes: adId, adType, url and clickUrl, with a null button text
    // that does no harm.
    EXPECT_TRUE(accepts(R"({"adId":1,"adType":2,"url":"u","clickUrl":"c","buttonText":null})"));
    // After the texts that are no proper object, each of the four keys is left out in turn. The
    // last answer is of a type that needs a second link and has url2 without clickUrl2.
    for (const char* text :
         {"", "[]", "<html>", R"({"adId":"1"})", R"({"adType":2,"url":"u","clickUrl":"c"})",
          R"({"adId":1,"url":"u","clickUrl":"c"})", R"({"adId":1,"adType":2,"clickUrl":"c"})",
          R"({"adId":1,"adType":2,"url":"u"})",
          R"({"adId":1,"adType":8,"url":"u","clickUrl":"c","url2":"u"})"}) {
        EXPECT_FALSE(accepts(text)) << text;
    }
}

TEST_F(HouseAdsServiceTest, MediaThatCannotBeFetchedRepeatsTheWholeQuestion) {
    HouseAdResponseDTO thief = Answer(AdType::Banner);
    // Points the media at a file that exists on this disk. It must not be copied into the cache.
    thief.url = "file://" + CounterFile().string();
    Offer(thief, "");
    Fetch();
    EXPECT_FALSE(fs::exists(Cached("3")));

    Offer(Answer(AdType::Banner), "");
    // Replaces the empty media that Offer has just registered, so it has to come second.
    server.Serve("/media/kite.v2.bin", {.body = "half", .manner = LoopbackServer::Manner::CutsOff});
    Wait(8.8);
    // The repeated question still says 0 views, as a failed download is not counted.
    EXPECT_THAT(server.Bodies("/GetAd.php"), ElementsAre(Question(0), Question(0)));
    EXPECT_FALSE(fs::exists(Cached("3")));

    // No new ask follows: the pending request goes on by itself and picks up the good picture.
    Offer(Answer(AdType::Banner), Picture(4));
    Wait(0.4);
    EXPECT_EQ(ReadWholeFile(Cached("3/tmp/sprite.png")), Picture(4));
}

TEST_F(HouseAdsServiceTest, MediaThatIsNoUseIsAFailureAndTheNextAdvertIsTried) {
    // In turn: empty media, a web page, another picture format, a picture one pixel over the side
    // limit, a picture in place of a video, and a page in place of a video.
    const std::vector<std::pair<AdType, std::string>> unusable{
        {AdType::Banner, ""},
        {AdType::Banner, "<html><body>Moved</body></html>"},
        {AdType::InterstitialPortrait, "GIF89a\x01\x00\x01\x00"},
        {AdType::InterstitialLandscape, PngOfSize(Texture::defaultMaxSide + 1, 1)},
        {AdType::FullScreenPortraitVideo, Picture()},
        {AdType::WindowedLandscapeVideo, "<html>"}};
    for (const auto& [type, media] : unusable) {
        Offer(Answer(type), media);
        Fetch();
        EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(start)) << media;
        // The counter stays at 0, so the server sees that the advert was never received.
        EXPECT_EQ(Manager().GetShowIdForPlacementId(3), 0u) << media;
    }
    Offer(Answer(AdType::Banner), Picture());
    // There is no Fetch here: the request that failed last tries again within this wait.
    Wait(2.1);
    EXPECT_EQ(Manager().GetShowIdForPlacementId(3), 1u);
    EXPECT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(start));
}

TEST_F(HouseAdsServiceTest, MediaOverTheLimitIsRefusedByItsLengthAndNotAskedForAgainThisRun) {
    // 40 << 20 is 41,943,040 bytes.
    Offer(Answer(AdType::FullScreenPortraitVideo), std::string(40 << 20, 'v'));
    for (int ask = 0; ask < 3; ++ask) {
        Fetch();
        EXPECT_FALSE(Scene::Find<HouseAdRequest>());
        // Long enough for a repeat to show up. The three questions counted below are one per ask,
        // so a refusal for size is not retried.
        Wait(30);
    }
    EXPECT_THAT(server.Requests("/GetAd.php"), SizeIs(3));
    // The later asks get the same address in the answer, but its media is not requested again.
    EXPECT_THAT(server.Requests("/media/kite.v2.bin"), SizeIs(1));
    EXPECT_FALSE(fs::exists(Cached("3/tmp/video.mp4")));
    EXPECT_EQ(Manager().GetShowIdForPlacementId(3), 0u);
}

TEST_F(HouseAdsServiceTest, AnAnswerForAnEarlierApplicationIsIgnored) {
    Offer(Answer(AdType::Banner), Picture());
    Manager().AskForPlacementAd(start);
    // The application changes while the question for 7 is under way. The late answer must fill the
    // folder of neither 7 nor 8.
    Manager().InitializeHouseAdsManager(8);
    Wait(0.1);
    EXPECT_FALSE(Scene::Find<HouseAdRequest>());
    EXPECT_FALSE(fs::exists(Cached("3")) || fs::exists(options.dataFolder / "8"));
}

TEST_F(HouseAdsServiceTest, PlacementStatesFetchOrEmptyEachPlacement) {
    Offer(Answer(AdType::Banner), Picture());
    Fetch();
    // A false state empties placement 3, which was just filled, and a true one sends a question
    // for placement 1.
    server.Serve("/states",
                 {R"({"placements":[{"state":false,"placement":3},{"state":true,"placement":1}]})"});
    HouseAdsHttpManager::instance()->SendGetAllPlacements(
        server.Address("/states"), 7, "en", PlatformType::Android,
        {&Manager(), &HouseAdsManager::ReceiveWebResponseGetAllPlacements});
    Wait(0.1);
    EXPECT_FALSE(fs::exists(Cached("3")));
    EXPECT_EQ(server.Bodies("/GetAd.php").back(), Question(0, 1));
}

TEST_F(HouseAdsServiceTest, CountersOutliveTheRunAndABrokenFileCountsAsEmpty) {
    for (const char* broken : {" ", R"({"appIds":[{"appId":1,)", R"({"appIds":3})"}) {
        // The counters are written on the saving thread: planted files come after what it was given.
        SavedFiles::WaitForWriting();
        WriteTestFile(CounterFile(), broken);
        // A new object each time stands for a new run, which has to read the planted file afresh.
        EXPECT_EQ(HouseAdsShowIdManager().GetShowIdForPlacement(1, "pl", 2), 0u);
    }
    SavedFiles::WaitForWriting();
    // A damaged entry spoils only itself: the negative number counts as 0 and the placement given
    // as text is not found, while 6 and 8 beside them are still read.
    WriteTestFile(CounterFile(), R"({"appIds":[{"appId":1,"languages":[{"language":"pl","placements":[)"
                                 R"({"placementId":2,"showId":-4},{"placementId":3,"showId":6},)"
                                 R"({"placementId":"4","showId":7}]},)"
                                 R"({"language":"en","placements":[{"placementId":2,"showId":8}]}]}]})");
    HouseAdsShowIdManager damaged;
    EXPECT_EQ(damaged.GetShowIdForPlacement(1, "pl", 2), 0u);
    EXPECT_EQ(damaged.GetShowIdForPlacement(1, "pl", 3), 6u);
    EXPECT_EQ(damaged.GetShowIdForPlacement(1, "pl", 4), 0u);
    EXPECT_EQ(damaged.GetShowIdForPlacement(1, "en", 2), 8u);

    SavedFiles::WaitForWriting();
    fs::remove(CounterFile());
    // Each call uses a new object, so the value has to pass from one to the next through what was
    // stored: 0 + 5 - 2 = 3.
    HouseAdsShowIdManager().IncreaseShowIdForPlacement(1, "pl", 2, 5);
    HouseAdsShowIdManager().IncreaseShowIdForPlacement(1, "pl", 2, -2);
    EXPECT_EQ(HouseAdsShowIdManager().GetShowIdForPlacement(1, "pl", 2), 3u);
    EXPECT_EQ(HouseAdsShowIdManager().GetShowIdForPlacement(1, "en", 2), 0u);
    // 3 - 9 would be -6, but the counter stops at 0.
    HouseAdsShowIdManager().IncreaseShowIdForPlacement(1, "pl", 2, -9);
    EXPECT_EQ(HouseAdsShowIdManager().GetShowIdForPlacement(1, "pl", 2), 0u);
}

TEST_F(HouseAdsServiceTest, ServerTextsCannotAddKeysToTheStatus) {
    HouseAdResponseDTO answer = Answer(AdType::Banner);
    // Written as it is, this text would start a new line with a second ad_name and then a new
    // section. The line breaks become spaces, so it stays one value.
    answer.buttonText = "GO\nad_name=forged\r[other]";
    answer.buttonColor = "no colour";
    Offer(answer, Picture());
    Fetch();
    const HouseAdDTO advert = Manager().AskForPlacementAd(start).value();
    EXPECT_EQ(advert.adButtonText, "GO ad_name=forged [other]");
    EXPECT_EQ(advert.adName, "kite.v2");
    // A colour that cannot be read becomes black, and the advert is still used.
    EXPECT_EQ(advert.adButtonColor, Color::Black());
}

TEST_F(HouseAdsServiceTest, TheStatusNeverClaimsAnAdvertThatIsNotThere) {
    // Each accident leaves the folders and status.ini at odds. The first is a stop between moving
    // the folder and writing the status, which still says tmp_ready=1.
    const std::map<std::string, std::function<void()>> accidents{
        {"stopped after the swap", [this] { fs::rename(Cached("3/tmp"), Cached("3/uncompressed")); }},
        {"download removed", [this] { fs::remove(Cached("3/tmp/sprite.png")); }},
        {"status removed", [this] { fs::remove(Cached("3/status.ini")); }},
        {"shown stage removed", [this] {
             // Moves the advert to the uncompressed folder, so that it is the shown stage that
             // gets lost.
             AdsCaching(7, "en").GetCachedAd(3);
             fs::remove_all(Cached("3/uncompressed"));
         }}};
    Offer(Answer(AdType::Banner), Picture());
    for (const auto& [name, accident] : accidents) {
        // Starts each accident from an empty placement. The rename in the first one also needs the
        // target folder not to be there.
        fs::remove_all(Cached("3"));
        Fetch();
        accident();
        // A new object has to judge by the files. Besides handing out nothing, it corrects the
        // status, which the check below reads after the write.
        EXPECT_FALSE(AdsCaching(7, "en").GetCachedAd(3)) << name;
        SavedFiles::WaitForWriting();
        EXPECT_THAT(ReadWholeFile(Cached("3/status.ini")), HasSubstr("tmp_ready=0\nis_ad_cached=0")) << name;
    }
}

TEST_F(HouseAdsServiceTest, ADownloadClearsItsStageWithoutFollowingLinks) {
    const fs::path outside = options.dataFolder / "outside";
    fs::create_directories(outside / "kept");
    fs::create_directories(Cached("3/tmp/stale/deeper"));
    // A link inside the stage leads to a folder outside it. Clearing must remove the link and
    // leave its target alone.
    fs::create_directory_symlink(outside, Cached("3/tmp/link"));

    HouseAdRequestDTO request;
    request.placement = 3;
    // Calls the cache directly, so the bytes are stored without a check that they are a picture.
    AdsCaching(7, "en").CacheAd(request, Answer(AdType::InterstitialPortrait), "picture", "");
    SavedFiles::WaitForWriting();

    const std::vector<fs::path> left(fs::directory_iterator(Cached("3/tmp")), {});
    EXPECT_THAT(left, testing::ElementsAre(Cached("3/tmp/sprite.png")));
    EXPECT_TRUE(fs::exists(outside / "kept"));
}

TEST_F(HouseAdsServiceTest, AFailedWriteKeepsTheAdvertThatWasThere) {
    Offer(Answer(AdType::Banner), Picture(5));
    Fetch();
    AdsCaching cache(7, "en");
    // Puts the banner into the shown stage, leaving tmp free for the write that fails.
    cache.GetCachedAd(3);
    {
        // 2000 bytes cannot be written under a limit of 1000. The wait stays inside the block,
        // because the saving thread has to meet the limit before it is lifted.
        const FileSizeLimit nearlyFullDisk(1000);
        cache.CacheAd({{}, 3}, Answer(AdType::InterstitialPortrait), std::string(2000, 'x'), "");
        Wait(0.1);
    }
    EXPECT_EQ(cache.GetCachedAd(3).value().adType, AdType::Banner);
    EXPECT_EQ(ReadWholeFile(Cached("3/uncompressed/sprite.png")), Picture(5));
}

TEST_F(HouseAdsServiceTest, TheGameThreadLeavesTheCacheToTheSavingThread) {
    Offer(Answer(AdType::Banner), Picture(5));
    Fetch();
    const std::optional<HouseAdDTO> cached = AdsCaching(7, "en").GetCachedAd(3);
    // Lets the saving thread finish, so that the checks below read its result.
    Wait(0.1);
    ASSERT_TRUE(cached);
    EXPECT_EQ(ReadWholeFile(Cached("3/uncompressed/sprite.png")), Picture(5));
    EXPECT_THAT(ReadWholeFile(Cached("3/status.ini")), HasSubstr("is_ad_cached=1"));
    // Handing out the advert moved files and rewrote the status, yet no sync to disk may happen on
    // the game thread, where it would hold up the frame.
    EXPECT_EQ(DiskCalls::SyncsOnThisThread(), 0);
}

TEST_F(HouseAdsServiceTest, FrameSpritesAreStoredOnlyAsAWholeSet) {
    using enum FileNameCachedSprite;
    // The first list names a single sprite, at an address that does not answer, so the list has to
    // be asked for again.
    server.Serve("/GetStaticSprites.php",
                 {R"({"interstitial_portrait_image_header":"http://127.0.0.1:1/"})"});
    Wait(1);
    ServeSpriteList();
    // Serves five of the six pictures, each as wide as its number, so that the size tells which
    // one was stored.
    for (int type = 1; type <= 5; ++type) server.Serve(fmt::format("/{}", type), {PngOfSize(type, 9)});
    Wait(1.5);
    EXPECT_THAT(
        server.Bodies("/GetStaticSprites.php"),
        testing::AllOf(SizeIs(2), testing::Each(R"({"applicationId":7,"language":"en","platform":1})")));
    // Five of six have arrived, and nothing is stored yet. A sprite of the right name is delivered
    // all the same.
    EXPECT_FALSE(fs::exists(Cached("")));
    EXPECT_EQ(FrameSprite(interstitial_landscape_image_header).Name(), "interstitial_landscape_image_header");

    // Completes the set, though it is no picture: the other five are stored and used, and for this
    // one the sprite of the same name is delivered again.
    server.Serve("/6", {"not a picture"});
    Wait(2);
    // Pictures that had already arrived are kept while the missing one is tried again.
    EXPECT_THAT(server.Requests("/1"), SizeIs(1));
    EXPECT_EQ(ReadWholeFile(Cached("interstitial_portrait_image_close_button.png")), PngOfSize(2, 9));
    EXPECT_EQ(FrameSprite(interstitial_landscape_image_header).Size(), Vec2(4, 9));
    EXPECT_EQ(FrameSprite(interstitial_landscape_image_ad_button).Name(),
              "interstitial_landscape_image_ad_button");
}

TEST(HouseAdsText, NamesColoursAndLanguageCodes) {
    EXPECT_EQ(AdsCaching::ParseAdNameFromUrl("kite.png"), "kite");
    // The dot in a.b belongs to a folder and is not taken for the start of an extension.
    EXPECT_EQ(AdsCaching::ParseAdNameFromUrl("http://example.org/a.b/kite"), "kite");

    // Short forms double each digit, so #f80 becomes FF8800. Alpha, in the fourth or the last two
    // digits, is dropped, and five digits are no colour and give black.
    const std::map<std::string, std::string> colours{{"#a1b2c3", "#A1B2C3"}, {"#a1b2c300", "#A1B2C3"},
                                                     {"#f80", "#FF8800"},    {"#f808", "#FF8800"},
                                                     {"Teal", "#008080"},    {"#12345", "#000000"}};
    for (const auto& [given, stored] : colours) EXPECT_EQ(ToHtmlColor(ParseHtmlColor(given)), stored);

    using namespace LanguageHelper;
    EXPECT_EQ(Get2LetterISOCodeFromSystemLanguage(SystemLanguage::Ukrainian), "uk");
    EXPECT_EQ(Get2LetterISOCodeFromSystemLanguage(SystemLanguage::Unknown), "en");
    // Ukrainian has a code of its own, but it is not among the languages on offer, so English
    // takes its place.
    EXPECT_EQ(GetAvailableSystemLanguage(SystemLanguage::Ukrainian), SystemLanguage::English);
}

}  // namespace
}  // namespace gridlash
