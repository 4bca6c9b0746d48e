/*
 * Drives the achievement screens as a player would, with taps and scrolls, and compares what they
 * show with what is saved. The tests cover the panel with its rows and cabinets, the toast, the
 * button with its counter and the trophies scene. Most launch into an empty scene, set the records
 * through the manager and then open a prefab. Waits are matched to the animations, so changing a
 * tween's length can break a test whose logic still holds.
 */
#include "collections/achievements/TrophiesShelf.h"
#include "collections/achievements/UI_AchievementElementController.h"
#include "collections/achievements/UI_AchievementPanelController.h"
#include "collections/skins/SkinsManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "frame/profile/PlayerCurrency.h"
#include "support/AchievementsTest.h"
#include "support/TestPool.h"

namespace gridlash {

namespace {

using testing::ElementsAre;

class AchievementScreensTest : public AchievementsTest {
protected:
    void Open() {
        Template("Prefabs/UI/Achievements/Panel").Create<UI_AchievementPanelController>().Initialize();
        Wait(0.7);
    }

    // Gives the object names in the order the scene search finds them, which the tests take as the
    // order on screen.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const auto* row : Scene::FindAll<UI_AchievementElementController>())
            names.push_back(row->Owner().Name());
        return names;
    }

    static std::string TextOf(std::string_view name) { return Scene::FindNamed(name)->Require<Label>().text; }
    static bool CanClaim() { return Scene::FindNamed("ClaimButton")->Require<Button>().interactable; }
};

// Hattrick comes before Sniper although it was unlocked later, so the order is not that of
// unlocking. The 250 ricochets rank below 9 drones, so nearness is not judged by the raw count.
// The claimed `a_good_start` is in the tally of 3 but has no row.
TEST_F(AchievementScreensTest, ClaimableRowsComeFirstThenTheNearestAndMoreFollowOnScrolling) {
    LaunchIntoEmptyScene();
    Manager().ResetAll();
    Unlock("sniper");
    Unlock("hattrick");
    Unlock("a_good_start");
    RecordOf("a_good_start").isRewardClaimed = true;
    Manager().ProgressAchievement(Id("ricochet"), 250);
    Manager().ProgressAchievement(Id("dronehunter"), 9);
    Open();

    EXPECT_EQ(TextOf("TallyText"), "3/75");
    EXPECT_THAT(Rows(), ElementsAre("Achievement_Hattrick", "Achievement_Sniper", "Achievement_Dronehunter",
                                    "Achievement_Ricochet", "Achievement_U19TeamMember",
                                    "Achievement_NaturalTalent"));
    // Position 0 is the bottom, and each visit there adds six rows. One claimed achievement leaves
    // 74 of 75, reached in batch 13 (78 capped to 74); batch 14 checks that nothing more is added.
    for (int batch = 2; batch <= 14; ++batch) {
        Scene::Find<ScrollView>()->SetVerticalPosition(0);
        Wait(0.1);
        EXPECT_EQ(std::ssize(Rows()), std::min(batch * 6, 74));
    }

    Play("tap CabinetsTab\nuntil NoCabinetsHint");
    EXPECT_THAT(Rows(), testing::IsEmpty());
    Play("tap AchievementsTab\nwait 0.1");
    // Coming back to the tab starts again with a first batch, scrolled to the top.
    EXPECT_THAT(Rows(), testing::SizeIs(6));
    EXPECT_FLOAT_EQ(Scene::Find<ScrollView>()->VerticalPosition(), 1);
}

TEST_F(AchievementScreensTest, AClaimCutShortStillHasItsCoinsAndItsTrophy) {
    LaunchIntoEmptyScene();
    Unlock("hattrick");
    Unlock("sniper");
    const int coins = PlayerCurrency::Money();
    Open();

    Play("tap ClaimButton");
    // Checked straight after the tap, without a wait: coins and trophy must be saved before the
    // claim's animation has run.
    EXPECT_EQ(Saved().money, coins + 150);
    EXPECT_THAT(Saved().cabinets.at(0)->achievementGPGSIds, ElementsAre(Id("hattrick")));

    // Cuts the claims short in two ways: the first by changing tabs, the second by closing the
    // panel.
    Play("tap CabinetsTab\ntap AchievementsTab\ntap ClaimButton\nback\ngone AchievementsPanel");
    Open();
    EXPECT_EQ(TextOf("CabinetProgress"), "2/3");
    // Sibling indices start at 0, so after two trophies the current one is in the third slot.
    EXPECT_EQ(Scene::FindTagged("CurrentTrophy")->SiblingIndex(), 2);
    EXPECT_FALSE(Scene::FindNamed("ClaimButton"));

    Play("tap InfoButton");
    // A superset, because the search covers the whole scene and may also find rows of the panel
    // underneath.
    EXPECT_THAT(Rows(), testing::IsSupersetOf({"Achievement_Hattrick", "Achievement_Sniper"}));
    Play("back\ngone UI_CabinetInfoPanelController 0.1");
    EXPECT_TRUE(Scene::FindNamed("AchievementsPanel"));
}

TEST_F(AchievementScreensTest, EveryRewardCanBeClaimedAndTheLastCabinetFinished) {
    LaunchIntoEmptyScene();
    Manager().UnlockAll();
    Open();

    const auto& cabinets = Asset<ListOfCabinets>::Load("CabinetsData")->cabinets;
    for (const CabinetData& cabinet : cabinets) {
        for (int slot = 0; slot < cabinet.trophiesSlotCount; ++slot) Play("tap ClaimButton\nwait 0.8");
        // A full cabinet blocks further claims until its own reward is taken. After the last one
        // no row is left, so the left side of the condition keeps CanClaim from looking for a
        // button that is not there.
        EXPECT_TRUE(&cabinet == &cabinets.back() || !CanClaim());
        Play("tap ClaimCabinetButton\nwait 0.5\nback\ngone UI_CabinetRewardPanelController");
        EXPECT_THAT(Saved().unlockedSkinsIds, testing::Contains(cabinet.rewardSkinId));
    }
    EXPECT_TRUE(Scene::FindNamed("AllDone"));
    EXPECT_THAT(Rows(), testing::IsEmpty());
    // With no cabinet to follow, the last one stays current although it is completed.
    EXPECT_TRUE(Saved().cabinets.back()->isCompleted && Saved().cabinets.back()->isCurrent);

    Play("tap CabinetsTab");
    EXPECT_EQ(Scene::FindAll<UI_CabinetController>().size(), cabinets.size());
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AchievementScreensTest, TrophiesWonByPlayFillACabinetWhoseSkinIsWornAfterARelaunch) {
    // Plays five levels from their solution files, each of which must reach the win panel, and
    // then runs the script for the first cabinet. The launch after that has to find the worn skin
    // in what the driven game saved.
    std::string script = "tap RODOInfoPanelController.OnAgreeButtonPressed\n";
    for (int level = 1; level <= 5; ++level) {
        script += ReadWholeFile(TestsFolder() / fmt::format("solutions/Standard/{}.txt", level));
        script += "\nuntil UI_WinPanel 20\n";
    }
    const DriveResult play =
        Drive(script + ReadWholeFile(TestsFolder() / "scripts/first_cabinet.txt"), "--journal");
    ASSERT_EQ(play.status, 0) << play.log;
    EXPECT_THAT(play.out, testing::HasSubstr("sound snd_achievement"));

    Launch();
    EXPECT_EQ(SkinsManager::instance()->EquippedBall().id, "Ball_skin101");
    Play("tap AchievementsButton");
    EXPECT_EQ(TextOf("CabinetName"), "Junior Cabinet");
}

// The first cabinet has three slots. The unknown `gl.retired` still takes one, Sniper and Hitman
// fill the other two, and `gl.journey` is one too many, so two rows are shown and both problems
// are logged.
TEST_F(AchievementScreensTest, SavedCabinetsThatFitNoContentAreShownAsFarAsTheyGo) {
    StoreProfile(R"({"cabinets": [{"isCurrent": true, "isCompleted": true,
        "achievementGPGSIds": ["gl.retired", "gl.sniper", "gl.hitman", "gl.journey"]}]})");
    LaunchIntoEmptyScene();
    Open();
    EXPECT_EQ(TextOf("CabinetName"), "Junior Cabinet");

    Play("tap CabinetsTab\ntap InfoButton");
    EXPECT_THAT(Rows(), ElementsAre("Achievement_Sniper", "Achievement_Hitman"));
    EXPECT_TRUE(Logged("gl.retired"));
    EXPECT_TRUE(Logged("more trophies than slots"));
}

TEST_F(AchievementScreensTest, CompletionsAreToastedOneAfterAnother) {
    LaunchIntoEmptyScene();
    const Object& toast = Template("Prefabs/UI/Achievements/Toast").Create();
    const RectTransform& banner = toast.FindDescendant("ToastBanner")->Require<RectTransform>();
    // Read before anything is unlocked, as the place the banner must return to after the last
    // toast.
    const Vec2 hidden = banner.AnchoredPosition();
    for (const auto* key : {"sniper", "hitman", "journey"}) Unlock(key);

    // One toast takes a lap of 4.4 seconds, looked at after 3.1, when the banner is in and the
    // title has its full size. All three were unlocked at once, so a title in the wrong lap means
    // that the queue lost its order.
    for (const auto* title : {"Sniper", "Hitman", "Journey"}) {
        Wait(3.1);
        EXPECT_EQ(TextOf("ToastTitle"), title);
        EXPECT_EQ(banner.AnchoredPosition().y, 0);
        EXPECT_EQ(Scene::FindNamed("ToastTitle")->LocalScale(), Vec2(1));
        Wait(1.3);
    }
    EXPECT_EQ(banner.AnchoredPosition(), hidden);
    EXPECT_EQ(JournalCount("sound snd_achievement"), 3);
}

TEST_F(AchievementScreensTest, AToastHasItsTrophyAndTitleMadeBesideTheFramesAtTheSizeTheyGrowTo) {
    LaunchIntoEmptyScene();
    const TestPool pool(1);
    Template("Prefabs/UI/Achievements/Toast").Create();
    Unlock("sniper");
    driver->RunFrames(1);
    // The trophy is still at scale 0 here, so the size to prepare has to come from where the tween
    // ends, not from what is on screen.
    EXPECT_EQ(Scene::FindNamed("ToastTrophy")->LocalScale(), Vec2(0)) << "it starts from nothing";
    pool.WaitUntilIdle();

    // Counted only once the pool is idle. From here on, drawing the grown toast must not make a
    // picture or lettering on demand.
    const std::size_t made = Sprite::RastersMadeOnDemand();
    const std::size_t lettered = Font::LetteringsMadeOnDemand();
    // The banner in, the trophy grown and the title unfolded.
    Wait(3.1);
    TakeScreenshot();
    EXPECT_EQ(Sprite::RastersMadeOnDemand(), made);
    EXPECT_EQ(Font::LetteringsMadeOnDemand(), lettered);
}

TEST_F(AchievementScreensTest, NothingOfTheToastShowsBeforeOrAfterItsSlideUnderAnyNotch) {
    LaunchIntoEmptyScene();
    for (const auto& [notch, key] : {std::pair(0.0f, "sniper"), {200.0f, "hitman"}, {400.0f, "journey"}}) {
        SCOPED_TRACE(notch);
        Screen::SetNotch(notch);
        // Taken anew for each notch, before the toast exists, so that every comparison is made
        // under the same notch.
        const std::vector<Pixel> empty = TakeScreenshot().pixels;
        Object& toast = Template("Prefabs/UI/Achievements/Toast").Create();
        Wait(0.1);
        // Compared inside EXPECT_TRUE, so that a failure does not print every pixel of both
        // pictures.
        EXPECT_TRUE(TakeScreenshot().pixels == empty) << "idle";

        Unlock(key);
        driver->RunFrames(1);
        EXPECT_TRUE(TakeScreenshot().pixels == empty) << "as it starts to slide in";
        Wait(3);
        EXPECT_TRUE(TakeScreenshot().pixels != empty) << "shown";
        // With the 3 seconds before, this goes past the 4.4 that a toast takes.
        Wait(1.5);
        EXPECT_TRUE(TakeScreenshot().pixels == empty) << "once it has slid out";

        // Removed so that the next round starts with an empty picture and just one toast to answer
        // the unlock.
        toast.Destroy();
        Wait(0.1);
    }
}

TEST_F(AchievementScreensTest, TheButtonsSpinnerStopsWhenTheRecordsLoadWithoutASignIn) {
    // Starts in an empty scene, where the records are not loaded yet, so the button shows its
    // spinner until Initialize is called by hand.
    options.settings = {"firstScene=Empty"};
    Launch();
    Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [{"use": "Prefabs/UI/Achievements/Button"}]})");
    Play("until Spinner");

    Manager().Initialize();
    Play("gone Spinner 0.1");
    EXPECT_EQ(TextOf("AchievementsCount"), "0/75");
    Unlock("sniper");
    EXPECT_EQ(TextOf("AchievementsCount"), "1/75");
}

TEST_F(AchievementScreensTest, EachCategoryBeginsAShelfAndATrophyTellsWhatItIsFor) {
    // Added before the launch so that the game starts with this list. Category A has five entries
    // and B has two, although B is listed first.
    AddAsset("AchievementsData.json", R"({"sortingType": "Categories", "achievementsList": [
        {"GPGSId": "gl.sniper", "category": "B"},
        {"GPGSId": "gl.hitman", "category": "A", "orderInCategory": 1},
        {"GPGSId": "gl.journey", "category": "A", "name": "Untranslated", "valueToUnlock": 1000},
        {"GPGSId": "gl.throwin", "category": "A"}, {"GPGSId": "gl.air_ace", "category": "A"},
        {"GPGSId": "gl.ricochet", "category": "A"}, {"GPGSId": "gl.hattrick", "category": "B"}]})");
    Launch();
    // 999 of 1000 is 99.9 percent, which must be shown as 99% and not rounded up to a finished
    // 100%.
    Manager().ProgressAchievement(Id("journey"), 999);
    Play("scene Trophies\nwait 1");

    std::vector<std::size_t> trophies;
    for (const Object* item : Scene::FindNamed("Content")->Children())
        trophies.push_back(item->GetAllInChildren<TrophyButton>().size());
    // A 0 is the heading of a category. A's five trophies take a shelf of four and one of a single
    // trophy, then B's heading is followed by its two.
    EXPECT_THAT(trophies, ElementsAre(0, 4, 1, 0, 2));
    EXPECT_EQ(TextOf("Percent"), "99%");

    Play("tap TrophyButton");
    // The first trophy is Journey, ahead of Hitman, whose order of 1 puts it later. Its name has
    // no translation and is shown as it stands.
    EXPECT_EQ(TextOf("Title"), "Untranslated");
    Play("back\ngone Description\nback\ngone TrophiesPanelController");
}

}  // namespace

}  // namespace gridlash
