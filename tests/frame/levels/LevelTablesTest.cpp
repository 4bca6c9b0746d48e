/*
 * Feeds small handwritten tables to GameModeData and checks which levels and worlds come out, how
 * errors name the faulty key, and where sequences and worlds end. Level writes one section of a
 * level table; Read stores a level table and a world table as assets and builds the data from
 * them, so the assets have to be added before the constructor runs. The last test turns to the
 * shipped tables and holds them against each other and against the texts.
 */
#include "frame/language/LanguageController.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/KillingSpreeGameModeData.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using testing::ElementsAre;
using testing::Pair;

// The id serves as both the section number and the levelId. Passing other last lines replaces
// goldBullets as well, so a caller that still needs it has to write it again.
std::string Level(int id, int world, std::string_view lastLines = "goldBullets=1") {
    return fmt::format("[Level_{}]\nworldId={}\nlevelId={}\n{}\n", id, world, id, lastLines);
}

class LevelTablesTest : public SceneTest {
protected:
    GameModeData Read(const std::string& levels, const std::string& worlds = "") {
        AddAsset("Levels.ini", levels);
        AddAsset("Worlds.ini", worlds);
        return {GameMode::Standard, "Levels", "Worlds"};
    }
};

TEST_F(LevelTablesTest, ReadingStopsAtAGapAndAKeyLeftOutKeepsItsDefault) {
    EXPECT_EQ(GameModeData(GameMode::Hard, "Missing", "Missing").OverallLevels(), 0);
    // Reading goes up from 1 and ends at the missing section 3, so level 4 is not counted.
    EXPECT_EQ(Read(Level(1, 1) + Level(2, 1) + Level(4, 1)).OverallLevels(), 2);

    // Level 2 leaves out goldBullets and gets 0, while level 3 after it still has its own 1: a
    // default neither ends the reading nor spreads to the next section.
    const GameModeData data = Read(Level(1, 1) + Level(2, 1, "") + Level(3, 1),
                                   "[World_1]\nworldName=A\n[World_2]\nworldName=B\nstarsToUnlock=4\n"
                                   "[World_3]\nworldName=C");
    EXPECT_EQ(data.OverallLevels(), 3);
    EXPECT_EQ(data.GetLevel(2)->goldBulletCount, 0);
    EXPECT_EQ(data.GetLevel(2)->winCondition, WinCondition::Kill);
    EXPECT_EQ(data.GetLevel(3)->goldBulletCount, 1);
    EXPECT_EQ(data.GetLastWorld()->worldName, "C");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LevelTablesTest, AKeyWhoseDefaultMakesNoSenseIsRefusedByName) {
    // The world table is the same faulty one in each case. The first two fail on their levels
    // before it matters; only with good levels is the missing worldName reached. Each message
    // leads with file, section and key, so the author of a table can find the place.
    const std::pair<std::string, std::string> cases[] = {
        {"[Level_1]\nlevelId=1\ngoldBullets=0", "Levels.ini: Level_1: worldId: "},
        {Level(1, 1) + "[Level_2]\nworldId=1\ngoldBullets=0", "Levels.ini: Level_2: levelId: "},
        {Level(1, 1), "Worlds.ini: World_2: worldName: "},
    };
    for (const auto& [levels, message] : cases) {
        try {
            Read(levels, "[World_1]\nworldName=A\n[World_2]\nstarsToUnlock=3");
            ADD_FAILURE() << message;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(message));
        }
    }
}

TEST_F(LevelTablesTest, WinConditionsAreReadInAnyCaseAndNumbersInEveryForm) {
    using enum WinCondition;
    // The last pair has the key with nothing behind it, which counts as the default, Kill.
    for (const auto& [text, condition] :
         {std::pair{"GOAL", Goal}, {"goal", Goal}, {"1", Goal}, {"kill", Kill}, {"0", Kill}, {"", Kill}}) {
        const GameModeData data =
            Read("[Level_1]\nworldId=1\nlevelId=1\ngoldBullets=0\nwinCondition=" + std::string(text));
        EXPECT_EQ(data.GetLevel(1)->winCondition, condition) << text;
    }
    // "Goals" merely begins with a known name, and 2 is a number without a condition. Both have to
    // be refused, since falling back to Kill would quietly change how the level is won.
    for (const char* text : {"boss", "2", "Goals"}) {
        try {
            Read("[Level_1]\nworldId=1\nlevelId=1\ngoldBullets=0\nwinCondition=" + std::string(text));
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Levels.ini: Level_1: winCondition: ")) << text;
        }
    }
    // Spaces, a decimal part, a thousands comma, a plus sign and brackets are all accepted in
    // whole numbers: the values are 2, 1000, 5 and 0.
    const GameModeData data = Read("[Level_1]\nworldId= 2.0 \nlevelId=1,000\ngoldBullets=+5",
                                   "[World_1]\nworldName=A\n[World_2]\nworldName=B\nstarsToUnlock=(0)");
    // The level part runs the numbers together: 1, then world 2, then level 1000. The 5 in
    // brackets is the gold bullets.
    EXPECT_EQ(data.GetLevelsDetailsString(), "Lvl:121000 Bullets:8(5)\n");
    EXPECT_EQ(data.GetWorld(1)->starsToUnlock, 0);
}

TEST_F(LevelTablesTest, SequencesEndAtGoalLevelsAndWorldsAtTheirLast) {
    std::string levels;
    for (int id = 1; id <= 7; ++id)
        levels += Level(id, id <= 3 ? 1 : 2, id == 5 ? "goldBullets=0\nwinCondition=Goal" : "goldBullets=0");
    const GameModeData data = Read(levels);

    std::vector<std::pair<int, int>> sequences;
    std::vector<int> worldEnds;
    for (int id = 1; id <= 7; ++id) {
        sequences.push_back(data.GetLevelSequenceNumbers(id));
        if (data.IsLastWorldLevel(id)) worldEnds.push_back(id);
    }
    // Each pair is the place within the sequence, from 0, and its length. The goal at level 5
    // closes the first one, so levels 1 to 5 are places 0 to 4 of 5 even though the world changes
    // after level 3. Level 6 starts again at 0.
    EXPECT_THAT(sequences, ElementsAre(Pair(0, 5), Pair(1, 5), Pair(2, 5), Pair(3, 5), Pair(4, 5), Pair(0, 3),
                                       Pair(1, 3)));
    // World ends ignore the goal level: 3 is the last of world 1, and 7 the last of world 2 and of
    // the table.
    EXPECT_THAT(worldEnds, ElementsAre(3, 7));
    EXPECT_EQ(data.GetLevel(8), nullptr);
}

TEST_F(LevelTablesTest, AFileInTheDataFolderReplacesATableAndOneBesideItDoesNot) {
    // Without a separator the name is glued to that of the folder, which makes a file beside it.
    // Its world 8 must not appear; the file inside the folder, with world 9, must win over the
    // asset.
    WriteTestFile(options.dataFolder.native() + "Levels", Level(1, 8));
    EXPECT_EQ(Read(Level(1, 1)).GetLevel(1)->worldId, 1);

    WriteTestFile(options.dataFolder / "Levels", Level(1, 9));
    EXPECT_EQ(Read(Level(1, 1)).GetLevel(1)->worldId, 9);
}

TEST_F(LevelTablesTest, KillingSpreeLevelsListTheirTargets) {
    using enum KillingSpreeSpawnTargetType;
    // Level 2 has only the ordinary keys and none of those for this mode, so the reading ends with
    // one level.
    AddAsset("Spree.ini", Level(1, 1, "levelTime=12.5\nbullets=4\nspawnSequence=E|?|EE||H") + Level(2, 1));
    const KillingSpreeGameModeData data(GameMode::Non, "Spree", "Missing");

    ASSERT_EQ(data.OverallLevels(), 1);
    const auto& level = static_cast<const LevelDataKillingSpreeMode&>(*data.GetLevel(1));
    EXPECT_EQ(level.levelTime, 12.5f);
    // The key was left out, so this is its default.
    EXPECT_EQ(level.enemiesToKill, -1);
    // The entries are parted by |. The unknown ? and the empty entry are passed over, and E, EE
    // and H keep their order.
    EXPECT_THAT(level.spawnSequence, ElementsAre(Enemy, DoubleEnemy, Hostage));
}

TEST_F(LevelTablesTest, TheShippedTablesAgreeWithEachOtherAndWithTheTexts) {
    const int standardStars =
        GameModeDataManager::instance()->GetGameModeData(GameMode::Standard)->TotalStarsCountInMode();
    for (const GameMode mode : playableGameModes) {
        const GameModeData& data = *GameModeDataManager::instance()->GetGameModeData(mode);
        ASSERT_FALSE(data.GetWorlds().empty());
        // The other modes start locked, so a threshold above what Standard alone can give might
        // never be reached.
        EXPECT_LE(data.GetWorld(1)->starsToUnlock, standardStars);

        int absoluteId = 0;
        for (const WorldData& world : data.GetWorlds()) {
            EXPECT_NE(LanguageController::instance()->GetString(world.worldName), "");
            int levelId = 0;
            for (const LevelData* level : data.GetWorldLevels(world.worldId)) {
                // The absolute number runs on from world to world, while levelId starts again at 1
                // in each.
                EXPECT_EQ(level->absoluteLevelId, ++absoluteId);
                EXPECT_EQ(level->levelId, ++levelId);
            }
            EXPECT_GT(levelId, 0);
        }
        // The two agree only if no level names a world that the world table lacks.
        EXPECT_EQ(absoluteId, data.OverallLevels());
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace

}  // namespace gridlash
