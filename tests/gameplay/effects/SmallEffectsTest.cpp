#include "engine/render/SpriteRenderer.h"
#include "gameplay/player/InputAimer.h"
#include "support/PitchTest.h"

namespace gridlash {
namespace {

using SmallEffectsTest = PitchTest;

TEST_F(SmallEffectsTest, SpritesFadeAfterTheirDelayAndGo) {
    const Handle sprite = Spawn(R"({"components": {"SpriteDisapearer":
        {"spritesToDissapear": ["Stain"], "dissapearDelay": 1, "dissapearTime": 2}},
        "children": [{"name": "Stain", "components": {"SpriteRenderer": {}}}]})")
                              .GetInChildren<SpriteRenderer>();
    Wait(0.9);
    EXPECT_EQ(sprite->color.a, 1);
    Wait(1.6);
    EXPECT_NEAR(sprite->color.a, 0.25, 0.02);
    Wait(0.6);
    EXPECT_FALSE(sprite);
}

TEST_F(SmallEffectsTest, AnEmitterWalksRoundTheOutline) {
    const Object& spark = *Spawn(R"({"components": {"PolygonCollider": {"points": [[0, 0], [2, 0], [0, 2]]},
        "EmmiterFollower": {"Emmiter": "Spark", "EmmiterSpeed": 2}}, "children": [{"name": "Spark"}]})")
                               .FindChild("Spark");
    for (const Vec2 onTheWay : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0)}) {
        EXPECT_TRUE(driver->WaitFor([&] { return glm::distance(spark.Position(), onTheWay) < 0.1f; }, 0.6));
    }
}

TEST_F(SmallEffectsTest, AnAimPreviewBouncesOffAPrism) {
    Spawn(
        R"({"layer": "Sensor", "rotation": -45, "components": {"BoxCollider": {"size": [2, 0.02], "isTrigger": true}}})");
    Object& aimer = Spawn(R"({"at": [0, 5], "components": {"InputAimer": {"prismMask": ["Sensor"]}}})");
    aimer.Require<InputAimer>().SetAimTargetPosition({9, 9});
    EXPECT_THAT(aimer.Require<LineRenderer>().points,
                testing::ElementsAre(Vec2(0, 5), IsNear(Vec2(0, 0), 0.05f), IsNear(Vec2(30, 0), 0.05f)));
}

}  // namespace
}  // namespace gridlash
