/*
 * Follows a mode from locked to open along three ways: a won level that crosses its threshold of
 * stars, the menu noticing an earned mode, and the switch that unlocks everything. SetUp fixes the
 * thresholds at 20 stars for Grenades, 50 for Hard and 52 for Puzzle, and the numbers in the tests
 * are to be read against these. Announced modes are gathered in a list by a handler added there.
 * The other tests look at the mode panel, its cards and a tutorial panel.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "screens/menu/MainMenuController.h"
#include "screens/modes/ModeUnlockedFactory.h"
#include "screens/picker/UI_LevelPicker.h"
#include "support/MenuTest.h"

namespace gridlash {
namespace {

class GameModesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (const auto& [mode, stars] : {std::pair("Grenades", 20), {"Hard", 50}, {"Puzzle", 52}}) {
            // The first world's threshold opens the mode; the later worlds stay, for their levels.
            const std::string table = fmt::format("{}WorldsData.ini", mode);
            const std::string shipped = ReadWholeFile(TestsFolder() / ".." / "assets" / table);
            // When a table has no second world, find returns npos. Taking the smaller of that and
            // the size makes substr return an empty string, where npos itself would make it throw.
            AddAsset(table, fmt::format("[World_1]\nworldName=World_BeachPitch\nstarsToUnlock={}\n{}", stars,
                                        shipped.substr(std::min(shipped.find("[World_2]"), shipped.size()))));
        }
        GameActions::OnGameModeUnlocked.Add({this, [this](GameMode mode) { announced.push_back(mode); }});
    }

    static ModeUnlockedFactory& Factory() {
        return Template("Prefabs/UI/ModeUnlockedFactory").Create<ModeUnlockedFactory>();
    }

    std::vector<GameMode> announced;
};

TEST_F(GameModesTest, AWinAnnouncesOnlyTheFirstThresholdItCrosses) {
    ModeUnlockedFactory& factory = Factory();
    // The arguments are the stars before the win and the stars it adds. 16 to 19 stays below 20,
    // 20 to 23 starts on a threshold already reached, and 49 to 52 crosses both 50 and 52.
    EXPECT_FALSE(factory.SpawnPanelIfGameModeUnlocked(16, 3));
    EXPECT_FALSE(factory.SpawnPanelIfGameModeUnlocked(20, 3));
    EXPECT_TRUE(factory.SpawnPanelIfGameModeUnlocked(49, 3));
    EXPECT_THAT(announced, testing::ElementsAre(GameMode::Hard));
    EXPECT_TRUE(ProgressOf(GameMode::Hard).IsUnlocked());
    // Puzzle was reached by the same win but stays locked, since one call opens one mode.
    EXPECT_FALSE(ProgressOf(GameMode::Puzzle).IsUnlocked());

    // The first back comes 0.2 s after the panel and must be ignored, as the panel is still there
    // a second later. The second back closes it.
    Play("wait 0.2\nback\nwait 1\nuntil HardUnlocked 0\nback\ngone HardUnlocked 1");
}

TEST_F(GameModesTest, AModeWithoutAPanelIsPassedOver) {
    // The entry for Hard names no panel. The same step from 49 to 52 therefore passes on to
    // Puzzle, and Hard is neither announced nor unlocked.
    auto& factory = Spawn(R"({"components": {"ModeUnlockedFactory": {"panels": [
        {"mode": "Hard"}, {"mode": "Puzzle", "panelPrefab": "Prefabs/UI/Modes/PuzzleUnlocked"}]}}})")
                        .Require<ModeUnlockedFactory>();
    EXPECT_TRUE(factory.SpawnPanelIfGameModeUnlocked(49, 3));
    EXPECT_THAT(announced, testing::ElementsAre(GameMode::Puzzle));
    EXPECT_FALSE(ProgressOf(GameMode::Hard).IsUnlocked());
}

TEST_F(GameModesTest, TheAnnouncementLeadsToThatModesPicker) {
    WinStars(20);
    // 17 and 3 make exactly 20, so reaching a threshold counts as crossing it.
    ASSERT_TRUE(Factory().SpawnPanelIfGameModeUnlocked(17, 3));
    Play(R"(tap ModeUnlockedPanelController.OnGoToModeButtonPressed
            until UI_LevelPicker
            expect UI_LevelPicker.SelectedMode 2
            expect UI_LevelTile.isLocked false)");
}

TEST_F(GameModesTest, TheMenuBurstsAnEarnedModeOpenInsteadOfReopeningThePicker) {
    WinStars(20);
    // Asks for the picker, but an earned mode that is still locked goes first and the picker must
    // stay closed.
    MainMenuController::hasToOpenPicker = true;
    OpenMenu();
    EXPECT_FALSE(Scene::Find<UI_LevelPicker>());
    EXPECT_TRUE(ProgressOf(GameMode::Grenades).IsUnlocked());
    // The mode is unlocked at once, while its button takes no press until the burst has played.
    // The wait below covers that time.
    EXPECT_FALSE(On<Button>("GrenadesButton").interactable);

    Wait(0.6);
    EXPECT_TRUE(Named("GrenadesButton/Burst").IsActive());
    EXPECT_FALSE(Named("GrenadesButton/Badge").IsActive());
    // 20 stars are short of the 50 for Hard, so its button stays shut and keeps showing its price.
    EXPECT_FALSE(On<Button>("HardButton").interactable);
    EXPECT_EQ(TextOf("HardButton/Badge/Price"), "50");
    Play("tap GrenadesButton\nexpect UI_LevelPicker.SelectedMode 2");
}

TEST_F(GameModesTest, ThePanelCountsStarsAndStaysUnderItsPicker) {
    WinStars(32);
    OpenMenu();
    Play("tap ModesButton\nwait 0.5");
    // The card counts the stars of its own mode and the bar those of all modes together. Hard
    // lacks 50 - 32 = 18.
    EXPECT_EQ(TextOf("StandardCard/Won/Amount"), "32/240");
    EXPECT_EQ(TextOf("Stars/Amount"), "32/480");
    EXPECT_EQ(TextOf("HardCard/Missing/Amount"), "18");
    EXPECT_FALSE(On<Button>("HardCard").interactable);
    EXPECT_FALSE(ProgressOf(GameMode::Hard).IsUnlocked());

    // Each back closes one layer: first the picker, with the mode panel still beneath it, then the
    // panel itself.
    Play(R"(tap GrenadesCard
            expect UI_LevelPicker.SelectedMode 2
            back
            gone UI_LevelPicker 1
            until GameModePanelController 0
            back
            gone GameModePanelController 1)");

    // Set only after the modes were seen locked. Opening the panel again is what unlocks them.
    Globals::instance()->unlockAll = true;
    Play("tap ModesButton");
    for (const GameMode mode : playableGameModes) EXPECT_TRUE(ProgressOf(mode).IsUnlocked());
}

TEST_F(GameModesTest, EveryCardIsSeenWholeUnderTheNotch) {
    // Converts two opposite corners, which gives the true bounds as long as the rect is not
    // rotated.
    const auto world = [](std::string_view name) {
        const RectTransform& rect = RectOf(name);
        return Rect{rect.Owner().ToWorld(rect.LocalRect().min), rect.Owner().ToWorld(rect.LocalRect().max)};
    };
    // As deep as the main menu's top bar can go without covering its buttons, on a screen of 9 by 16.
    for (const float notch : {0.0f, 320.0f, 400.0f}) {
        SCOPED_TRACE(notch);
        Screen::SetNotch(notch);
        Object& panel = Template("Prefabs/UI/Modes/ModePanel").Create();
        Wait(0.6);
        // Measured anew for each notch after the panel has settled, because the bar gives way to
        // the notch and the cards must stay below it.
        const float below = world("Bar").min.y;
        for (const char* card : {"StandardCard", "GrenadesCard", "PuzzleCard", "HardCard"}) {
            SCOPED_TRACE(card);
            const Rect place = world(card);
            EXPECT_LE(place.max.y, below);
            EXPECT_GE(place.min.y, 0);
            EXPECT_GE(place.min.x, 0);
            EXPECT_LE(place.max.x, Screen::Size().x);
            // A press in the middle must reach the card itself, which fails if something lies on
            // top of it.
            EXPECT_EQ(PointerRouter::ReceiverAt(place.Center()), &Named(card));
        }
        // Bars and cards are looked up by name, so the old panel has to be gone before the next
        // one is created.
        panel.Destroy();
        Wait(0.1);
    }
}

TEST_F(GameModesTest, ATutorialPanelFliesInAndRunsItsWiredActions) {
    Show(R"({"use": "Prefabs/UI/Kit/Backdrop"},
            {"use": "Prefabs/UI/Kit/Button", "onClick": ["HostagesModeUnlockedPanelController.OnSaveHostagesButtonPressed"]})",
         R"("HostagesModeUnlockedPanelController": {"backgroundImage": "Backdrop", "tutorialPanel": "Button",
            "OnSaveHostagesButtonPressedAction": ["ModeTutorialPanel.DisappearPanel"]})");
    // Read before any wait, so this is the starting place, 2000 below the place where the panel
    // lands.
    EXPECT_EQ(Named("Button").LocalPosition().y, -2000);
    Wait(0.5);
    EXPECT_EQ(Named("Button").LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(On<Image>("Backdrop").color.a, 0.8f);
    // The tap runs through both wirings: the button calls the controller, whose action list then
    // tells the tutorial panel to disappear.
    Play("tap Button\ngone ModeTutorialPanel 0.5");
}

}  // namespace

}  // namespace gridlash
