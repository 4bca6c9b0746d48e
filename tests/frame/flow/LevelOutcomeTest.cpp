/*
 * Plays levels to a win or a loss and compares what the panel shows, what the running game holds
 * and what has reached the disk. Win, Lose, Hit, Miss and Play drive the game, while Saved and
 * SavedProfile read the files again, so a reward checked through them has really been written.
 * Tests with adverts begin with LaunchWithAdverts and the others with Launch, before any of the
 * level helpers. The journal grows through a whole test, so some counts are taken after emptying
 * it or as a difference.
 */
#include "drive/Inspection.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "frame/core/GameActions.h"
#include "frame/levels/GameProgress.h"
#include "frame/levels/GameplayeHelper.h"
#include "gameplay/ragdolls/HealthPack.h"
#include "gameplay/shots/GrenadeBehaviour.h"
#include "screens/end_panels/UI_WinPanel.h"
#include "support/FileSizeLimit.h"
#include "support/LevelFlowTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelOutcome : public LevelFlowTest {
protected:
    /// As the progress file has it.
    static LevelProgress Saved(int level) {
        return GameModeProgress::Build(GameMode::Standard).GetLevelStatus(level);
    }

    // Reads the file anew, whereas Profile() gives the copy the running game works on. A change
    // that was made but not saved shows only in the latter.
    static PlayerData SavedProfile() { return UserPreferences::instance()->LoadFromFile(); }

    static std::string CoinsShown() {
        return Scene::FindNamed("WinPanel")->FindDescendant("Coins")->Require<Label>().text;
    }
};

// With four shots, a clean win leaves three and gives three stars, one miss leaves two, and two
// misses leave one. Three misses leave none, yet a win still gives one star.
TEST_F(LevelOutcome, StarsAreTheShotsLeftAndOnlyNewOnesPay) {
    struct Attempt {
        int misses;
        int stars;
        int coins;
        int best;
    };
    Launch();
    // The best score before each attempt is 0, 1, 1, 2 and 3, and each star above it pays 100. The
    // second attempt repeats one star and pays nothing, the third adds one and pays 100. The last
    // scores 2 under a best of 3, so it neither pays nor lowers the record.
    for (const auto [misses, stars, coins, best] :
         {Attempt{3, 1, 100, 1}, {2, 1, 0, 1}, {1, 2, 100, 2}, {0, 3, 100, 3}, {1, 2, 0, 3}}) {
        SCOPED_TRACE(misses);
        // Emptied for each attempt, or the star sounds of earlier wins would be counted again.
        journal.clear();
        const int moneyBefore = SavedProfile().money;
        Win(1, misses);

        EXPECT_EQ(JournalCount("sound snd_star_"), stars);
        EXPECT_TRUE(Shows(fmt::format("Outcome{}", stars)));
        EXPECT_EQ(Shows("BigContinue"), stars == 3);
        EXPECT_EQ(Shows("UpperButtons"), stars < 3);
        EXPECT_FALSE(Shows("WatchAd"));
        EXPECT_EQ(JournalCount("sound snd_lose"), 0);
        EXPECT_EQ(CoinsShown(), fmt::format("+{}", coins));
        EXPECT_EQ(SavedProfile().money - moneyBefore, coins);
        EXPECT_EQ(Saved(1).levelScore, best);
    }
    EXPECT_FALSE(Saved(2).isLocked);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LevelOutcome, ANearlyFullDiskIsToldOnceAndTheWinIsSavedWholeOnceThereIsRoom) {
    LaunchWithAdverts();
    const int moneyBefore = SavedProfile().money;
    {
        // Room for a progress file, but not for the profile.
        const FileSizeLimit nearlyFullDisk(4000);
        Win(1);
        Play("until Notice");
        // Counted rather than just looked for, because a second report of the same full disk would
        // be as wrong as none.
        EXPECT_EQ(std::ranges::count_if(errors,
                                        [](const std::string& line) {
                                            return line.find("saving will be tried again") != line.npos;
                                        }),
                  1);
        // The progress file would have fitted by itself, yet it stays as it was. Stars on the disk
        // without their coins would be lost pay, since a replay pays only for new stars.
        EXPECT_EQ(Saved(1).levelScore, 0);
        EXPECT_EQ(SavedProfile().money, moneyBefore);
    }
    // The next change saves what failed with it.
    Profile().vibration = false;
    // The size limit ended with the block above, so this save has room and brings the three stars
    // and 300 coins of the earlier win along with the changed setting.
    UserPreferences::instance()->Save();
    Wait(0.1);
    EXPECT_TRUE(Logged("Saving works again"));
    EXPECT_EQ(Saved(1).levelScore, 3);
    EXPECT_EQ(SavedProfile().money, moneyBefore + 300);
}

TEST_F(LevelOutcome, CoinsAndStarsAreThereAfterARelaunch) {
    // The first run wins the level and ends; the launch below starts from the files it left, so
    // nothing can be carried over in memory.
    const DriveResult first = Drive("level Standard 1\nshoot 4.6 -5\nuntil UI_WinPanel");
    ASSERT_EQ(first.status, 0) << first.log;

    Launch();
    // A new profile holds 500 coins, as the losing test shows, and three new stars add 300.
    EXPECT_EQ(Profile().money, 800);
    EXPECT_EQ(Profile().levelsCompleted, 1);
    EXPECT_EQ(Profile().completedGamesNumber, 1);
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 3);
    EXPECT_EQ(GameProgress::instance()->GetProgress(GameMode::Standard).LastUnlockedLevel()->absoluteLevelId,
              2);
}

TEST_F(LevelOutcome, NextAnnouncesTheNextLevelAndRestartDoesNot) {
    Launch();
    Win(1);
    Play("tap UI_WinPanel.NextButtonPressed\nuntil LevelInfoPanel\nexpect GameController.CurrentLevelID 2");
    EXPECT_EQ(Scene::FindNamed("Number")->Require<Label>().text, "2");
    Play("wait 1.1");
    // One shot is spent so that the restart has something to give back: 3 left here, 4 afterwards.
    Miss(1);
    EXPECT_EQ(ShotsLeft(), 3);

    // The start sound of the first opening must not be counted against the restart.
    journal.clear();
    Play("tap GameRoomUIController.OnRestart\nwait 0.5\nexpect GameController.CurrentLevelID 2");
    EXPECT_EQ(ShotsLeft(), 4);
    EXPECT_EQ(JournalCount("sound snd_level_start"), 0);
    EXPECT_EQ(SavedProfile().gameRestarts, 1);
}

TEST_F(LevelOutcome, TheLastLevelLeadsBackToTheMenu) {
    Launch();
    Win(4);
    Play("tap UI_WinPanel.NextButtonPressed\nwait 0.5");
    EXPECT_EQ(Scene::ActiveName(), "MainMenu");
}

TEST_F(LevelOutcome, OnlyTheGoalWinsAGoalLevelAndOnlyTheFirstWinOfAWorldPaysGems) {
    Launch();
    // This shot clears away the opponents without scoring. On a level won by knocking them out
    // that would bring up the panel, so its absence shows that the goal alone counts.
    Play("level Standard 3\nshoot 1.5 -3.9\nwait 4\nexpect GameController.spawnedEnemies []");
    EXPECT_FALSE(Shows("WinPanel"));
    Play("level Standard 3");
    Hit();
    Play("until GoalBanner");
    EXPECT_FALSE(Shows("WinPanel"));
    Play("until UI_WinPanel");
    EXPECT_EQ(SavedProfile().gems, 40);

    // Level 3 is won for the second time and level 1 for the first; neither may add to the 40
    // gems.
    Win(3);
    Win(1);
    EXPECT_EQ(SavedProfile().gems, 40);
}

TEST_F(LevelOutcome, AModeOpensWhenTheStarsGatheredReachItsThresholdAndNotBefore) {
    // The threshold of four is one more than a single level can give, so level 1 cannot open the
    // mode however often it is won. The table is added before Launch so that the game starts with
    // it.
    AddAsset("GrenadesWorldsData.ini", "[World_1]\nworldName=World_BlastZone\nstarsToUnlock=4\n");
    Launch();
    std::vector<GameMode> announced;
    GameActions::OnGameModeUnlocked.Add({this, [&announced](GameMode mode) { announced.push_back(mode); }});
    const auto grenadesOpen = [] {
        return GameProgress::instance()->GetProgress(GameMode::Grenades).IsUnlocked();
    };

    // Three stars, and then three again, which add none to the three gathered.
    Win(1);
    Win(1);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(grenadesOpen());

    driver->OpenLevel(GameMode::Standard, 4);
    // Two misses hold this win to one star, which takes the total from 3 to exactly 4: the
    // threshold is met, not passed.
    Miss(2);
    Hit();
    Play("until GrenadesUnlocked");
    EXPECT_THAT(announced, ElementsAre(GameMode::Grenades));
    EXPECT_TRUE(grenadesOpen());
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 4);
}

TEST_F(LevelOutcome, RunningOutOfShotsLosesAndOffersAnotherTry) {
    Launch();
    Lose(1);
    Wait(1);
    EXPECT_TRUE(Shows("NoAmmo"));
    EXPECT_TRUE(Shows("Rain"));
    // The panel has two sets of pictures, one for running out of shots and one for hitting the
    // referee. Each test also checks that the other set stays hidden.
    EXPECT_FALSE(Shows("Judge"));
    EXPECT_FALSE(Shows("WatchAd"));
    EXPECT_EQ(JournalCount("haptic Failure"), 1);
    EXPECT_TRUE(Saved(2).isLocked);
    EXPECT_EQ(SavedProfile().money, 500);

    Play("tap UI_LosePanel.restartButtonPressed\nuntil TutorialController");
    EXPECT_EQ(ShotsLeft(), 4);
    // A restart from the lose panel is not counted, while one in the middle of a level is, as the
    // restart test shows.
    EXPECT_EQ(SavedProfile().gameRestarts, 0);
}

TEST_F(LevelOutcome, HittingTheRefereeLoses) {
    Launch();
    Play("level Standard 2");
    Hit();
    Play("until UI_LosePanel");
    EXPECT_TRUE(Shows("Hostage"));
    EXPECT_TRUE(Shows("Judge"));
    EXPECT_FALSE(Shows("Rain"));
    EXPECT_FALSE(Shows("Cloud"));
    EXPECT_TRUE(Saved(3).isLocked);
}

TEST_F(LevelOutcome, SkippingOpensTheNextLevelOnceTheAdvertHasClosed) {
    LaunchWithAdverts();
    Lose(1);
    Play("tap UI_LosePanel.skipButtonPressed\nwait 1");
    // The press alone unlocks nothing. The advert is still open here, and level 2 stays locked
    // until it has been closed.
    EXPECT_TRUE(Saved(2).isLocked);

    Play("tap PlaceholderAdvert.Close\nuntil LevelInfoPanel\nexpect GameController.CurrentLevelID 2");
    // Skipping gives access and no reward: the score stays 0 and the coins stay at the starting
    // 500.
    EXPECT_EQ(Saved(1).levelScore, 0);
    EXPECT_FALSE(Saved(2).isLocked);
    EXPECT_EQ(SavedProfile().money, 500);
}

TEST_F(LevelOutcome, AnAdvertBuysThreeStars) {
    LaunchWithAdverts();
    Win(1, 2);
    Play("tap UI_WinPanel.RequestThreeStars\nwait 1");
    // While the advert runs, the disk keeps the single star of the win itself.
    EXPECT_EQ(Saved(1).levelScore, 1);

    Play("gone PlaceholderAdvert\nuntil BigContinue\nwait 0.1");
    EXPECT_FALSE(Shows("UpperButtons"));
    EXPECT_EQ(CoinsShown(), "+300");
    EXPECT_EQ(Saved(1).levelScore, 3);
    // The starting 500, 100 for the win and 300 for the advert. The bought stars are paid in full,
    // not just the two that are new.
    EXPECT_EQ(SavedProfile().money, 900);
    // The bought result counts as a completed game of its own, next to the win.
    EXPECT_EQ(SavedProfile().completedGamesNumber, 2);
}

TEST_F(LevelOutcome, WhatAPanelShowsIsOnTheDiskBeforeItOpens) {
    LaunchWithAdverts();
    // As in the game: nobody waits for the disk at the end of a frame.
    driver->waitForSaves = false;
    const int moneyBefore = SavedProfile().money;
    // Remembers the last panel seen. It starts empty, so the first panel found counts as new.
    Handle<UI_WinPanel> panel;
    /// The stars and the coins on the disk in the frame in which a new panel opens.
    const auto panelOpens = [&] {
        std::vector<int> onDisk;
        const auto check = [&] {
            UI_WinPanel* shown = Scene::Find<UI_WinPanel>();
            // The advert leads to a second panel, so the one already examined has to be passed
            // over or the second call would end at once with the old result.
            if (!shown || shown == panel.Get()) return false;
            panel = shown;
            // The files are read in the same check that finds the panel. Reading them after the
            // wait would let a late save catch up and hide the wrong order.
            onDisk = {Saved(1).levelScore, SavedProfile().money - moneyBefore};
            return true;
        };
        EXPECT_TRUE(WaitAlongsideTheDisk(check, 20));
        return onDisk;
    };
    driver->OpenLevel(GameMode::Standard, 1);
    Miss(2);
    Hit();
    EXPECT_THAT(panelOpens(), ElementsAre(1, 100));

    Play("tap UI_WinPanel.RequestThreeStars");
    EXPECT_THAT(panelOpens(), ElementsAre(3, 400));
}

TEST_F(LevelOutcome, TheAdvertBetweenLevelsHoldsTheGameAndBuysNothing) {
    LaunchWithAdverts();
    // The win below raises this to 10, and the advert then comes up after the press on Next.
    Profile().completedGamesNumber = 9;
    Win(1, 2);
    Play("tap UI_WinPanel.NextButtonPressed\nwait 2");
    EXPECT_EQ(JournalCount("advert show FullscreenPlacement"), 1);
    // Two seconds on, the next level has still not announced itself, because the open advert holds
    // it back.
    EXPECT_EQ(JournalCount("sound snd_level_start"), 0);

    Play("back\nuntil LevelInfoPanel 1\nexpect GameController.CurrentLevelID 2");
    // Unlike the advert asked for on the win panel, this one leaves the score at one star.
    EXPECT_EQ(Saved(1).levelScore, 1);
}

TEST_F(LevelOutcome, TheLevelIsNotLostWhileAGrenadeIsLive) {
    Launch();
    // The first two drop short, and the last is thrown before they go off.
    Play("level Grenades 1\nshoot -4.15 -3\nwait 0.7\nshoot -4.15 -3\nwait 0.7\nshoot -2.8 -3.5");
    // The three asserts set up the state in question: no shots left and more than one grenade
    // still out. If the timing misses it, the test stops here instead of passing for the wrong
    // reason.
    ASSERT_TRUE(driver->WaitFor([] { return ShotsLeft() == 0; }, 1));
    ASSERT_GT(GrenadeBehaviour::GRENADES_EXISTS, 1);
    ASSERT_TRUE(driver->WaitFor([this] { return JournalCount("sound snd_grenade_explode") == 1; }, 3));
    // One grenade has gone off without winning, but the last can still do so. Losing at this point
    // would take that win away.
    Play("expect GameController.ActionsAllowed true\nuntil UI_WinPanel");
}

TEST_F(LevelOutcome, ADoublePressCountsAndLoadsOnce) {
    Launch();
    Win(4, 2);
    int loads = 0;
    Scene::ActiveSceneChanged.Add({this, [&loads](const std::string&) { ++loads; }});
    // The second press comes straight after the tap and at the same spot, with no wait between
    // them, so it arrives before the first has had time to play out.
    const auto pressTwice = [this](const std::string& button) {
        Play("tap " + button);
        driver->Press(Input::PointerPosition());
        driver->Release();
        Wait(1);
    };
    // Reaching the win panel may already have clicked buttons, so only the difference is compared.
    const int clicks = JournalCount("sound snd_button");
    pressTwice("UI_WinPanel.RestartButtonPressed");
    pressTwice("GameRoomUIController.OnRestart");
    EXPECT_EQ(JournalCount("sound snd_button") - clicks, 2);
    // Both buttons reload the level, which makes two loads, but only the restart out of a running
    // level adds to this counter.
    EXPECT_EQ(Profile().gameRestarts, 1);
    EXPECT_EQ(loads, 2);
}

TEST_F(LevelOutcome, ButtonsNeverAimOrShoot) {
    Launch();
    int shots = 0;
    GameActions::OnPlayerShoot.Register({this, [&shots](Object&) { ++shots; }});
    Play("level Standard 4");
    // A press that begins on a button belongs to that button, even when it is dragged to the
    // middle of the screen and let go there.
    driver->Press(Scene::FindNamed("RestartButton")->Position());
    Wait(0.3);
    driver->Move(Screen::Size() / 2.0f);
    driver->Release();
    Play(
        "wait 1\ntap GameRoomUIController.OnRestart\nwait 1\ntap GameRoomUIController.OnBackToMainMenu\nwait "
        "1");
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(JournalCount("sound snd_start_aiming"), 0);

    // The rest of the screen lets presses through.
    Play("level Standard 4");
    // Without this half, the test would also pass if shooting did not work at all.
    driver->Press(Scene::FindNamed("Shots")->Position());
    Wait(0.3);
    driver->Release();
    Wait(1);
    EXPECT_EQ(shots, 1);
}

TEST_F(LevelOutcome, ALevelThatDoesNotExistLeadsBackToTheMenu) {
    Launch();
    // The null level stands for one that the tables do not have. The room must report it once and
    // leave for the menu.
    GameplayeHelper::InitializeGameData(GameMode::Hard, nullptr);
    Play("scene GameRoom\nwait 1");
    EXPECT_EQ(Scene::ActiveName(), "MainMenu");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("does not exist")));
}

/// A real level whose solution knocks the medic out while a team-mate is on the way back.
class RevivalAfterAWin : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(RevivalAfterAWin, NobodyComesBackOnceTheLastOpponentIsDown) {
    Launch();
    // The parameter holds both folder and file: "Standard/53" plays solutions/Standard/53.txt.
    Play(ReadWholeFile(TestsFolder() / fmt::format("solutions/{}.txt", GetParam())));
    // The win is taken from the moment actions are no longer allowed, which comes before the panel
    // is checked for.
    ASSERT_TRUE(
        driver->WaitFor([] { return !Inspection::Read("GameController.ActionsAllowed").AsBool(); }, 10));
    // Revivals before the win are a proper part of the level, so only the entries from here on are
    // searched.
    const std::size_t atTheWin = journal.size();

    // Long enough for a revival already under way to show itself if the win did not call it off.
    Wait(5);
    EXPECT_TRUE(Scene::Find<UI_WinPanel>());
    EXPECT_TRUE(Inspection::Read("GameController.spawnedEnemies").AsList().empty());
    EXPECT_THAT(std::vector(journal.begin() + atTheWin, journal.end()),
                testing::Not(testing::Contains("sound snd_revive")));
    EXPECT_FALSE(Scene::Find<HealthPack>());
    EXPECT_THAT(Scene::FindAll<Ragdoll2D>(),
                testing::Each(testing::Not(testing::Property(&Ragdoll2D::IsReviving, true))));
}

INSTANTIATE_TEST_SUITE_P(Levels, RevivalAfterAWin, testing::Values("Standard/53", "Hard/39"));

}  // namespace

}  // namespace gridlash
