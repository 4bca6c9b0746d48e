/*
 * Places terrain props in a test scene and checks two things: the sprite Ground wears for the
 * level's world, and the direction in which a ball comes off the four kinds.
 */
#include "engine/render/SpriteRenderer.h"
#include "frame/core/Globals.h"
#include "support/PropTest.h"

namespace gridlash {
namespace {

using TerrainTest = PropTest;

TEST_F(TerrainTest, GroundWearsTheSelectedWorld) {
    // Places a fresh Ground on each call, so a look reflects the level data at that moment.
    const auto look = [&] { return Place("Ground", {0, 3})->GetInChildren<SpriteRenderer>()->sprite.Name(); };
    EXPECT_EQ(look(), "Ground1");

    LevelData level{.worldId = 3};
    Globals::instance()->gameData.levelData = &level;
    EXPECT_EQ(look(), "Ground3");
    // The level is held by pointer, so this change shows at the next look; 9 gives Ground4.
    level.worldId = 9;
    EXPECT_EQ(look(), "Ground4");
}

TEST_F(TerrainTest, EveryKindMirrorsTheBall) {
    const struct {
        const char* prop;
        const char* settings;
        // Unit direction of the ball after the bounce, compared with the normalized velocity.
        Vec2 leaves;
    } kinds[] = {{"Ground", R"("size": [1, 3])", {-1, 0}},
                 {"Wall", R"("rotation": -45)", {0, -1}},
                 {"Block", R"("points": [[-1, -1], [1, -1], [1, 1]])", {0, 1}},
                 {"Bumper", R"("scale": 1.5)", {-1, 0}}};
    for (const auto& [prop, settings, leaves] : kinds) {
        const Handle<Object> terrain = Place(prop, {0, 8}, settings);
        const Handle<BallBehaviour> ball = Kick({-3, 8}, {0, 8});
        Wait(0.2);
        EXPECT_LT(glm::distance(Normalized(VelocityOf(ball->Owner())), leaves), 0.01) << prop;
        terrain->Destroy();
        ball->DestroyBall();
        Wait(0.05);
    }
}

}  // namespace
}  // namespace gridlash
