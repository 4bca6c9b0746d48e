/*
 * Runs the level tool as a separate process on a made-up level and judges it by exit status and
 * output. `SetLevel` writes the level, and `Run` starts the tool in the scratch folder, where
 * assets, solutions and output all lie. One test lets the tool solve the level and then check it;
 * the other hands it unsound pairs of level and script.
 */
#include <cstdlib>

#include <sys/wait.h>

#include "support/GameTest.h"

namespace gridlash {
namespace {

using testing::HasSubstr;

/// Runs gridlash-levels on a Standard level 2 of the test's own making.
class LevelsToolTest : public GameTest {
protected:
    void SetLevel(std::string_view opponent) {
        AddAsset("Levels/Level2.json",
                 fmt::format(R"({{"components": {{"LevelPrefabData": {{}}}}, "children": [
            {{"use": "Prefabs/Props/Floor", "at": [0, -6]}}, {{"use": "Prefabs/Player/Kicker", "at": [-4, -6]}},
            {{"use": "Prefabs/Enemies/FieldPlayer", "at": {}}}]}})",
                             opponent));
    }

    DriveResult Run(std::string_view command) {
        const int status = std::system(
            fmt::format(
                "cd '{}' && '{}/gridlash-levels' {} Standard 2 --solutions . --extra-assets assets >out",
                scratch.Path().string(), ProgramsFolder().string(), command)
                .c_str());
        // `system` returns a wait status, from which the exit code has to be taken.
        return {WEXITSTATUS(status), ReadWholeFile(scratch.Path() / "out")};
    }
};

TEST_F(LevelsToolTest, WhatSolveFindsPassesTheCheck) {
    SetLevel("[3, -6]");
    EXPECT_EQ(Run("solve --write --angles 0,30").status, 0);
    const DriveResult checked = Run("check");
    EXPECT_EQ(checked.status, 0);
    EXPECT_THAT(checked.out, testing::StartsWith("Standard 2 ok"));
}

TEST_F(LevelsToolTest, TheCheckFailsEachKindOfUnsoundLevel) {
    struct Case {
        const char* opponent;
        const char* shots;
        const char* fault;
    };
    // The first three cases keep the opponent and vary the shots, the last two keep the shot and
    // move the opponent, so that one thing is wrong at a time. In the fourth the opponent is
    // placed 6 units above the floor.
    const Case cases[] = {
        {"[3, -6]", "shoot -3 4", "the script ends with 1 left"},
        {"[3, -6]", "shoot -3 4\nwait 2\nshoot 3 -5", "fewer than three stars"},
        {"[3, -6]", "shoot 3 -3.27", "turned by 1.5"},
        {"[3, 0]", "shoot 3 -5", "when left alone"},
        {"[6, -6]", "shoot 3 -5", "is outside"},
    };
    for (const Case& unsound : cases) {
        SetLevel(unsound.opponent);
        WriteTestFile(scratch.Path() / "Standard/2.txt",
                      fmt::format("level Standard 2\n{}\n", unsound.shots));
        const DriveResult checked = Run("check");
        EXPECT_EQ(checked.status, 1);
        EXPECT_THAT(checked.out,
                    testing::AllOf(testing::StartsWith("Standard 2 FAILED"), HasSubstr(unsound.fault)));
    }
}

}  // namespace
}  // namespace gridlash
