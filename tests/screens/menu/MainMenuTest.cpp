/*
 * Opens the main menu on a prepared profile, works it with scripted taps and back presses, and
 * compares what it shows with the saved profile, the journal and the shared game state. Stars,
 * money and settings are set before OpenMenu, so that the menu is built from them. The last tests
 * add a worker for pictures that can be held busy, which separates what was prepared ahead from
 * what a frame had to make itself. Sprite::RastersMadeOnDemand is the counter they compare before
 * and after.
 */
#include "collections/skins/SkinsMenu.h"
#include "engine/render/Drawing.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "frame/profile/PlayerCurrency.h"
#include "screens/menu/MainMenuController.h"
#include "screens/menu/OptionsPanelController.h"
#include "screens/modes/GameModePanelController.h"
#include "screens/picker/UI_LevelPicker.h"
#include "support/MenuTest.h"
#include "support/TestPool.h"

namespace gridlash {
namespace {

using MainMenuTest = MenuTest;
using NewcomerTest = GameTest;

TEST_F(NewcomerTest, GetsThroughConsentToAWinAndBackToThePicker) {
    // A bare level with a ground, a kicker and one opponent stands in for level 1, so the scripted
    // win does not depend on how the shipped level is laid out.
    AddAsset("Levels/Level1.json",
             R"({"components": {"LevelPrefabData": {"levelSize": "Small"}}, "children": [
        {"use": "Prefabs/Props/Ground", "at": [0, -6.5], "size": [14, 1]},
        {"use": "Prefabs/Player/Kicker", "at": [-4, -6]},
        {"use": "Prefabs/Enemies/FieldPlayer", "at": [3, -6]}]})");
    const DriveResult result = Drive(ReadWholeFile(TestsFolder() / "scripts/newcomer.txt"));
    EXPECT_EQ(result.status, 0) << result.log;
}

TEST_F(MainMenuTest, EachVisitIsCountedAndNewcomersSeeLess) {
    int launches = 0;
    // The event has to fire on every opening of the menu, which is why two visits within one test
    // count as two launches.
    GameActions::OnGameLaunch.Add({this, [&] { ++launches; }});
    OpenMenu();
    EXPECT_EQ(SavedProfile().gameRuns, 1);
    EXPECT_TRUE(AudioController::instance()->IsBackgroundPlaying());
    EXPECT_FALSE(Named("CoinsForAdvertButton").IsActive());
    EXPECT_FALSE(Named("AchievementsButton").IsActive());
    EXPECT_FALSE(Scene::Find<UI_LevelPicker>());

    // A single star is enough to bring out the two buttons that the first visit hides.
    WinStars(1);
    OpenMenu();
    EXPECT_EQ(SavedProfile().gameRuns, 2);
    EXPECT_EQ(launches, 2);
    EXPECT_TRUE(Named("CoinsForAdvertButton").IsActive());
    EXPECT_TRUE(Named("AchievementsButton").IsActive());
}

TEST_F(MainMenuTest, PlayGoesToTheReachedLevelOrToThePickerWhenAllAreWon) {
    // With a scene of one named object in place of the real one, reaching Room proves the change
    // of scene, and the chosen level is read from the shared game data.
    AddAsset("Scenes/GameRoom.json", R"({"children": [{"name": "Room"}]})");
    // Six stars are two levels won with three each, so the next to play is level 3.
    WinStars(6);
    OpenMenu();
    Play("tap PlayButton\nuntil Room");
    EXPECT_EQ(Globals::instance()->gameData.LevelData()->absoluteLevelId, 3);

    // 240 stars are all that the Standard mode has, three for each of 80 levels. No level is left
    // to start, so the button opens the picker with its closing panel.
    WinStars(240);
    OpenMenu();
    Play("tap PlayButton\nuntil MoreLevelsSoon 1");
    EXPECT_EQ(Scene::Find<MainMenuController>()->GetLastUnlockedWorld(), 4);
}

TEST_F(MainMenuTest, AReturnWithoutAModeOpensTheStandardPicker) {
    // The flag is static and the menu looks at it while opening, so it must be set before
    // OpenMenu. No mode was chosen, and the picker falls back to mode 1.
    MainMenuController::hasToOpenPicker = true;
    OpenMenu();
    Play("expect UI_LevelPicker.SelectedMode 1");
}

TEST_F(MainMenuTest, TheAdvertButtonsPayAndTheTopBarFollows) {
    WinStars(1);
    Profile().money = 10;
    Profile().gems = 4;
    OpenMenu();
    EXPECT_EQ(TextOf("GemsForAdvertButton/Amount"), "+1");

    // Shown once they are on the disk.
    Play("tap CoinsForAdvertButton\nwait 0.1");
    // The advert paid 100 on top of the 10 coins, and the next offer has already risen to 150.
    EXPECT_EQ(TextOf("Coins/Amount"), "110");
    EXPECT_EQ(TextOf("CoinsForAdvertButton/Amount"), "+150");
    Play("tap CloseAdvert");
    // Being switched off and on again must leave the button working: its advert still opens and
    // the 4 gems become 5. No tap closes that advert, the script waits until it goes by itself.
    Named("GemsForAdvertButton").SetActive(false);
    Named("GemsForAdvertButton").SetActive(true);
    Play("tap GemsForAdvertButton\nuntil PlaceholderAdvert\ngone PlaceholderAdvert\nwait 0.1");
    EXPECT_EQ(TextOf("Gems/Amount"), "5");
}

TEST_F(MainMenuTest, TheGemButtonIsDimmedWithoutAVideo) {
    // Consent is what is missing here. The button must refuse presses as well as look dimmed.
    Profile().RODOAccepted = false;
    OpenMenu();
    EXPECT_FALSE(On<Button>("GemsForAdvertButton").interactable);
    EXPECT_FLOAT_EQ(On<CanvasGroup>("GemsForAdvertButton").alpha, 0.6f);
}

TEST_F(MainMenuTest, OptionsAreSavedAtOnceAndShownAgain) {
    OpenMenu();
    Play("tap OptionsButton\nwait 0.5");
    // Drops the entries made by opening the panel, so the counts below start from zero. They then
    // run on through the test without another reset.
    journal.clear();
    Play("tap MusicSwitch\ntap VibrationSwitch");
    // The panel is still open at this point, so each switch has to save on the tap and not when
    // the panel closes.
    EXPECT_FALSE(SavedProfile().music || SavedProfile().vibration);
    EXPECT_EQ(AudioController::instance()->background->Volume(), 0);
    EXPECT_EQ(JournalCount("haptic"), 0);

    Play("tap VibrationSwitch\ntap SoundSwitch\ntap SoundSwitch\ntap RateButton\ntap GamesButton");
    EXPECT_EQ(JournalCount("haptic"), 1);
    EXPECT_EQ(JournalCount("open "), 2);
    EXPECT_EQ(JournalCount("sound snd_button"), 5);

    // The back key comes while the panel is already leaving. The clicks go from 5 to 6 only, so
    // the second request to close is not answered.
    Play("tap OptionsPanelController.OnOptionExit\nback\ngone OptionsPanelController 1");
    EXPECT_EQ(JournalCount("sound snd_button"), 6);

    Play("tap OptionsButton\nwait 0.5");
    // The reopened panel takes its pictures from the saved settings: music was switched off once,
    // sound off and on again.
    EXPECT_EQ(On<Image>("MusicSwitch").sprite, Sprite::Load("Pictures/Menu/Switches/MusicOff"));
    EXPECT_EQ(On<Image>("SoundSwitch").sprite, Sprite::Load("Pictures/Menu/Switches/SoundOn"));
    Play("back\ngone OptionsPanelController 1");
}

/// The menu with a worker that makes pictures beside the frames.
class MenuAnswersTest : public MenuTest {
protected:
    template <class Panel>
    static float DimOf() {
        const Panel* panel = Scene::Find<Panel>();
        // Yields -1 without a panel, so a check for more than 0 fails both when the panel never
        // came and when its dim has not begun. The template keyword is needed because the type of
        // panel depends on the parameter.
        return panel ? panel->Owner().FindDescendant("Backdrop")->template Require<CanvasGroup>().alpha : -1;
    }

    template <class Panel>
    static Object* BodyOf() {
        // Returns null while the panel is not there, so callers must check the result before they
        // use it.
        const Panel* panel = Scene::Find<Panel>();
        return panel ? panel->Owner().FindDescendant("Body") : nullptr;
    }

    // As a member of the fixture the pool exists before SetUp and outlives the test body, so it is
    // there for all that the menu asks for.
    const TestPool pool{1};
};

TEST_F(MenuAnswersTest, EachButtonIsAnsweredByTheDimWhileItsPicturesAreStillBeingMade) {
    OpenMenu();
    const std::vector<std::pair<std::string, std::function<float()>>> answers{
        {"OptionsButton", DimOf<OptionsPanelController>},
        {"MainMenuController.OnSkinsMenuButtonPressed", DimOf<SkinsMenu>},
        {"MainMenuController.OnLevelsButtonPressed", DimOf<UI_LevelPicker>}};
    for (const auto& [button, dim] : answers) {
        {
            // The worker stays held until the end of this block. The dim therefore has to start
            // within 0.05 s without any picture from it, and the worker is free again before the
            // panel is closed.
            const TestPool::Held busy(pool);
            Play("tap " + button + "\nwait 0.05");
            EXPECT_GT(dim(), 0) << button;
        }
        Play("back\nwait 0.6");
    }
}

TEST_F(MenuAnswersTest, TheMenuComesBackFromUnderTheLevelsWithoutAPictureMadeInTheFrame) {
    OpenMenu();
    TakeScreenshot();
    Play("tap MainMenuController.OnLevelsButtonPressed\nwait 3");
    // Lets the pictures for the levels be finished first, so that no work left over from them runs
    // into what follows.
    pool.WaitUntilIdle();
    // While nothing draws the menu or its player, other pictures take far more than the budget.
    AddAsset("Pictures/Test/Crowd.svg",
             R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    const Sprite crowd = Sprite::Load("Pictures/Test/Crowd");
    // Four different sizes make four separate pictures, together 15.37 million pixels.
    for (const float side : {1000.0f, 1400.0f, 2000.0f, 2900.0f}) crowd.TextureFor({side, side});

    // Taken after the crowd, whose own pictures may be made on demand and would spoil the
    // comparison.
    const std::size_t before = Sprite::RastersMadeOnDemand();
    Play("back\nwait 0.6");
    // The picker must be gone before the screenshot, so that the menu itself is drawn again.
    ASSERT_FALSE(Scene::Find<UI_LevelPicker>());
    TakeScreenshot();
    EXPECT_EQ(Sprite::RastersMadeOnDemand(), before);
}

TEST_F(MenuAnswersTest, WhatTheButtonsOpenIsMadeWhileTheMenuStandsSoNoneOfItIsMadeInAFrame) {
    // Turned off so that the options panel needs the MusicOff picture, which is checked further
    // down.
    Profile().music = false;
    OpenMenu();
    // Whether all that it shows is prepared while the menu stands, its tiles too, so that its body follows
    // the dim as soon as it is meant to.
    struct Answer {
        std::string button;
        // A function and not a pointer, because the panel does not exist until its button has been
        // tapped.
        std::function<Object*()> body;
        bool allPreparedAhead;
    };
    const std::vector<Answer> answers{
        {"OptionsButton", [] { return Scene::FindNamed("Panel"); }, true},
        {"MainMenuController.OnSkinsMenuButtonPressed", BodyOf<SkinsMenu>, true},
        {"MainMenuController.OnLevelsButtonPressed", BodyOf<UI_LevelPicker>, true},
        {"ModesButton", BodyOf<GameModePanelController>, true}};
    const std::string screenshot = "screenshot " + (scratch.Path() / "answer.png").string();
    for (const Answer& answer : answers) {
        // The order matters: the worker finishes, the menu is drawn once, and only then is the
        // count taken. Pictures that the menu itself still lacked are then not blamed on the
        // panel.
        pool.WaitUntilIdle();
        Play(screenshot);
        const std::size_t rastered = Sprite::RastersMadeOnDemand();
        {
            const TestPool::Held busy(pool);
            Play("tap " + answer.button);
            ASSERT_TRUE(answer.body()) << answer.button;
            // Where the body stands right after the tap. With the worker held it can move within
            // the next 0.25 s only if its pictures were ready beforehand.
            const Vec2 dimmed = answer.body()->Require<RectTransform>().AnchoredPosition();
            Play("wait 0.25");
            if (answer.allPreparedAhead) {
                EXPECT_NE(answer.body()->Require<RectTransform>().AnchoredPosition(), dimmed)
                    << answer.button;
            }
        }
        // The worker is free again here, and once it is idle the panel is drawn for real. The
        // count must still be that from before the tap.
        pool.WaitUntilIdle();
        Play("wait 0.5\n" + screenshot);
        EXPECT_EQ(Sprite::RastersMadeOnDemand(), rastered) << answer.button;
        if (answer.button == "OptionsButton") {
            EXPECT_EQ(On<Image>("MusicSwitch").sprite, Sprite::Load("Pictures/Menu/Switches/MusicOff"));
        }
        Play("back\nwait 0.6");
    }
}

}  // namespace

}  // namespace gridlash
