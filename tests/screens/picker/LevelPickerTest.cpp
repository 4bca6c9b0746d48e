/*
 * Opens the level picker on worlds and scores made up for each test, then scrolls and taps it and
 * reads back which worlds and tiles exist. With many worlds the picker keeps just three of them in
 * the scene, and the drag tests watch that exchanging them never shifts a tile under the finger.
 * Worlds and stars have to be in place before OpenPicker, which builds from them. Further tests
 * cover the tile pictures, locked tiles, the intro of a world and the notch.
 */
#include <set>

#include "engine/core/Resources.h"
#include "engine/render/SvgDocument.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "screens/picker/UI_LevelPicker.h"
#include "screens/picker/UI_LevelTile.h"
#include "screens/picker/UI_WorldBegin.h"
#include "support/MenuTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

class LevelPickerTest : public MenuTest {
protected:
    /// Replaces the Standard mode by worlds of those sizes.
    void UseWorlds(const std::vector<int>& sizes) {
        // Levels are numbered through all worlds, while levelId starts again at 1 in each. With
        // sizes 20 and 15, Level_21 has worldId 2 and levelId 1. The last level of a world gets
        // the Goal condition and appears as a gate.
        std::string worlds;
        std::string levels;
        int world = 0;
        int level = 0;
        for (const int size : sizes) {
            worlds += fmt::format("[World_{}]\nworldName=World_BeachPitch\nstarsToUnlock=0\n", ++world);
            for (int number = 1; number <= size; ++number) {
                levels += fmt::format("[Level_{}]\nworldId={}\nlevelId={}\ngoldBullets=1\nwinCondition={}\n",
                                      ++level, world, number, number == size ? "Goal" : "Kill");
            }
        }
        AddAsset("WorldsData.ini", worlds);
        AddAsset("LevelsData.ini", levels);
    }

    void OpenPicker() {
        Template("Prefabs/UI/Picker/LevelPicker")
            .Create<UI_LevelPicker>()
            .InitializeLevelPicker(GameMode::Standard);
        // Lets the opening finish, so that positions read afterwards are at rest.
        Wait(0.6);
    }

    static std::vector<int> ShownWorlds() {
        std::vector<int> worlds;
        for (const auto* section : Scene::FindAll<UI_LevelSection>()) worlds.push_back(section->worldId());
        return worlds;
    }

    static std::map<std::string, float> TileHeights() {
        std::map<std::string, float> heights;
        for (const auto* tile : Scene::FindAll<UI_LevelTile>()) {
            // Keyed by the object's name, so two tiles of the same name would count as one. The
            // checks on the number of tiles rely on distinct names.
            heights[tile->Owner().Name()] = tile->Owner().Position().y;
        }
        return heights;
    }

    /// One slow stroke. No tile may ever move further than the finger, or against it.
    void DragWithoutJump(int direction) {
        constexpr int step = 60;
        // Direction -1 goes from 1700 to 260 and direction 1 from 300 to 1740, which is 24 moves
        // of 60 each.
        int y = 1000 - direction * 700;
        Play(fmt::format("press 540 {}", y));
        for (int move = 0; move < 24; ++move) {
            const auto before = TileHeights();
            y += direction * step;
            Play(fmt::format("move 540 {}", y));
            for (const auto& [name, height] : TileHeights()) {
                // A tile that this move brought into the scene has no earlier height to compare
                // with.
                if (!before.contains(name)) continue;
                // The finger's y grows downwards and the tile's height upwards, hence before minus
                // after. Multiplied by the direction, a tile that follows the finger gives a
                // positive number, at most 60 with one unit of tolerance.
                const float moved = (before.at(name) - height) * static_cast<float>(direction);
                ASSERT_THAT(moved, testing::AllOf(testing::Gt(-1), testing::Lt(step + 1))) << name;
            }
            // Collected after every move, because a world may come and go within a single stroke.
            for (const int world : ShownWorlds()) seenWorlds.insert(world);
        }
        // The finger rests before it lets go, so the stroke stays slow to its end, and the list
        // then has time to settle.
        Play("wait 0.4\nrelease\nwait 0.8");
    }

    std::set<int> seenWorlds;
};

TEST_F(LevelPickerTest, OpensAtTheWorldThatWasReached) {
    UseWorlds({20, 20, 20, 20, 20});
    // Level 41 is the first of world 3, which then stands first of the three shown, at position 1.
    // Level 61 puts world 4 in the middle at 0.5, and level 81 puts world 5 last at 0. Level 101
    // does not exist: all is won, and the picker opens as for 81.
    const struct {
        int reachedLevel;
        int firstWorld;
        float position;
        bool closingPanel;
    } cases[] = {
        {1, 1, 1, false}, {41, 3, 1, false}, {61, 3, 0.5f, false}, {81, 3, 0, true}, {101, 3, 0, true}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reachedLevel);
        // Three stars for every level before the reached one, so level 41 takes 120.
        WinStars(3 * (expected.reachedLevel - 1));
        OpenPicker();
        const int first = expected.firstWorld;
        EXPECT_THAT(ShownWorlds(), ElementsAre(first, first + 1, first + 2));
        EXPECT_NEAR(Scene::Find<ScrollView>()->VerticalPosition(), expected.position, 0.001);
        EXPECT_EQ(Scene::FindNamed("MoreLevelsSoon") != nullptr, expected.closingPanel);
        Play("back\ngone UI_LevelPicker 1");
    }
}

TEST_F(LevelPickerTest, DragsThroughEightWorldsAndBackWithoutAJump) {
    UseWorlds({20, 15, 25, 20, 12, 30, 20, 18});
    OpenPicker();

    // An ASSERT inside the helper ends only the helper. The wrapper carries the failure on, so the
    // test stops at the first jump.
    for (int stroke = 0; stroke < 8; ++stroke) ASSERT_NO_FATAL_FAILURE(DragWithoutJump(-1));
    EXPECT_THAT(ShownWorlds(), ElementsAre(6, 7, 8));
    EXPECT_EQ(seenWorlds.size(), 8u);
    // Only the tiles of the three shown worlds may remain, 68 here and 60 after the way back.
    EXPECT_EQ(TileHeights().size(), 30u + 20 + 18);
    EXPECT_TRUE(Scene::FindNamed("MoreLevelsSoon"));

    for (int stroke = 0; stroke < 8; ++stroke) ASSERT_NO_FATAL_FAILURE(DragWithoutJump(1));
    EXPECT_THAT(ShownWorlds(), ElementsAre(1, 2, 3));
    EXPECT_EQ(TileHeights().size(), 20u + 15 + 25);
    EXPECT_FALSE(Scene::FindNamed("MoreLevelsSoon"));
    // Each stroke passes over tiles, but a drag must not count as a press on any of them.
    EXPECT_EQ(JournalCount("sound snd_button"), 0);
}

TEST_F(LevelPickerTest, TilesShowStarsAndSurviveWildScores) {
    UseWorlds({5});
    WinStars(12);
    // Twelve stars give levels 1 to 4 three each, and these lines overwrite levels 2 to 4. The
    // pictures expected below show 99 held to 3 and -7 to 0, while level 5 is the gate without
    // stars.
    ProgressOf(GameMode::Standard).GetLevelStatus(2).levelScore = 2;
    ProgressOf(GameMode::Standard).GetLevelStatus(3).levelScore = 99;
    ProgressOf(GameMode::Standard).GetLevelStatus(4).levelScore = -7;
    OpenPicker();

    int level = 0;
    for (const std::string picture : {"Level3", "Level2", "Level3", "Level0", "Gate0"}) {
        const Object& tile = Named(fmt::format("Level{}", ++level));
        EXPECT_EQ(tile.FindChild("Open")->Require<Image>().sprite,
                  Sprite::Load("Pictures/Menu/Tiles/" + picture));
        EXPECT_EQ(tile.FindChild("Number")->Require<Label>().text, std::to_string(level));
    }
    EXPECT_NE(On<Label>("Level1/Number").color, On<Label>("Level2/Number").color);
    EXPECT_NE(On<Label>("Level2/Number").color, On<Label>("Level4/Number").color);
    EXPECT_TRUE(Scene::FindNamed("MoreLevelsSoon"));
}

TEST_F(LevelPickerTest, EveryEarnedStarOfATileIsDrawnInTheStarsColour) {
    constexpr int starsX[] = {40, 85, 130};
    constexpr int starsY = 134;
    const Pixel starColour = Pixel::Of(*Color::Parse("#ffd23f"));
    for (const char* kind : {"Level", "Gate"}) {
        for (int stars = 1; stars <= 3; ++stars) {
            const std::string picture = fmt::format("Pictures/Menu/Tiles/{}{}", kind, stars);
            const SvgDocument tile(Resources::Read(picture, ".svg"));
            // Drawn at the tile's own size, so the coordinates above are pixels of the picture.
            const Bitmap pixels =
                tile.Rasterise(static_cast<int>(tile.size.x), static_cast<int>(tile.size.y));
            for (int star = 0; star < stars; ++star) {
                const Pixel middle = pixels.At(starsX[star], starsY);
                // The largest difference among the three colour channels, so one channel that is
                // off is enough to fail.
                const int off =
                    std::max({std::abs(middle.r - starColour.r), std::abs(middle.g - starColour.g),
                              std::abs(middle.b - starColour.b)});
                EXPECT_LE(off, 12) << picture << " star " << star + 1;
            }
        }
    }
}

TEST_F(LevelPickerTest, ALockedTileCannotBePressedUnlessEverythingIsUnlocked) {
    AddAsset("Scenes/GameRoom.json", R"({"children": [{"name": "Room"}]})");
    OpenPicker();
    // The script fails with an exception when the tile cannot be pressed, and that failure is what
    // is wanted here.
    EXPECT_ANY_THROW(Play("tap Level7"));
    Play("tap UI_LevelPicker.ExitLvlPicker\ngone UI_LevelPicker 1");

    // The picker is closed and opened again, so its tiles are built with the switch already set.
    Globals::instance()->unlockAll = true;
    OpenPicker();
    Play("tap Level7\nuntil Room");
    EXPECT_EQ(Globals::instance()->gameData.LevelData()->absoluteLevelId, 7);
}

TEST_F(LevelPickerTest, TheWorldIntroSwingsInAndHoldsTheBackKey) {
    int announced = 0;
    GameActions::OnWorldBegin.Add({this, [&] { ++announced; }});
    OpenPicker();
    Template("Prefabs/UI/Picker/WorldBegin").Create<UI_WorldBegin>().InitializePanel(2);
    // Read before any frame has run. The world must come to rest at this place again once it has
    // swung in.
    const Vec2 designed = RectOf("World").AnchoredPosition();

    Wait(0.1);
    // A tenth of a second in, the world is still turned away and its title is invisible.
    EXPECT_LT(Named("World").LocalRotation(), -30);
    EXPECT_EQ(On<Label>("Titles/Name").color.a, 0);

    // Pressed during the intro, the back key must not get through to the picker, which is still
    // there at the end.
    Play("back\nwait 2");
    EXPECT_THAT(RectOf("World").AnchoredPosition(), IsAbout(designed.x, designed.y));
    EXPECT_EQ(On<Label>("Titles/Name").color.a, 1);
    EXPECT_EQ(TextOf("Titles/Number") + ": " + TextOf("Titles/Name"), "World 2: Street Cage");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Scene::Find<UI_LevelPicker>());
}

TEST_F(LevelPickerTest, ThePickerAndTheModePanelKeepTheirBarsOutOfTheNotch) {
    const auto top = [](std::string_view name) {
        const RectTransform& rect = RectOf(name);
        return rect.Owner().ToWorld(rect.LocalRect().max).y;
    };
    for (const float notch : {0.0f, 40.0f, 240.0f}) {
        Screen::SetNotch(notch);
        for (const char* panel : {"Picker/LevelPicker", "Modes/ModePanel"}) {
            SCOPED_TRACE(fmt::format("{} under a notch of {}", panel, notch));
            Object& shown = Template(fmt::format("Prefabs/UI/{}", panel)).Create();
            // The mode panel has no UI_LevelPicker, so Get returns null for it and only the picker
            // is given a mode.
            if (auto* picker = shown.Get<UI_LevelPicker>()) picker->InitializeLevelPicker(GameMode::Standard);
            Wait(0.6);
            // The bar ends where the safe area ends, so a deeper notch pushes it further down.
            EXPECT_NEAR(top("Bar"), Screen::SafeArea().max.y, 1);
            EXPECT_LE(top("Bar/BackButton"), Screen::SafeArea().max.y);
            // Above the bar its own colour runs on to the edge of the screen.
            EXPECT_GE(top("Bar/NotchFiller"), Screen::Size().y);
            // The next round finds its bar by name and must not meet this one.
            shown.Destroy();
            Wait(0.1);
        }
    }
}

}  // namespace

}  // namespace gridlash
