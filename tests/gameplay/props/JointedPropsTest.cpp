/*
 * Covers props held by joints, such as ropes, chains and hinged bars, and the two trampolines. The
 * rope and chain tests share one setup: a weight hangs still above an enemy, something breaks the
 * hold, and the enemy's death proves that the weight came down. The other tests place a prop alone
 * and compare its position, angle, picture or sound with what its settings promise. Most let it
 * rest first, so that later movement comes from the test's own action.
 */
#include "gameplay/props/PinnedPhysicalObject.h"
#include "gameplay/props/Trampolines.h"
#include "support/PropTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

class JointedPropsTest : public PropTest {
protected:
    /// Hangs a weight at (0, 5) from (0, 10), above an enemy. `holder` is a level's line for what holds it.
    void HangWeight(std::string_view kind, std::string_view holder = "") {
        // Load and holder are given by name, so the rope and the things it joins are spawned as
        // children of one group. Without a holder both insertions are empty and the rope is fixed
        // in the air.
        const Object& group = Spawn(fmt::format(
            R"({{"children": [{{"use": "Prefabs/Props/{}", "at": [0, 10], "load": "Weight" {}}},
                              {{"use": "Prefabs/Props/Weight", "at": [0, 5]}} {}]}})",
            kind, holder.empty() ? "" : R"(, "holder": "Holder")",
            holder.empty() ? "" : fmt::format(R"(, {{"name": "Holder", "at": [0, 10], {}}})", holder)));
        rope = group.FindChild(kind);
        weight = group.FindChild("Weight");
        PlaceEnemy({0, 0});
        // Ten seconds at rest rule out a joint that sags or slowly stretches, and any drop seen
        // later is then the work of the test.
        Wait(10);
        EXPECT_LT(glm::distance(weight->Position(), Vec2(0, 5)), 0.08);
    }

    void ExpectTheWeightToComeDown() {
        Wait(2);
        EXPECT_THAT(deaths, ElementsAre(DeathCause::OtherObject));
        // The links have to go too; a cut rope leaves nothing hanging in the way.
        EXPECT_TRUE(rope->Children().empty());
    }

    Handle<Object> rope;
    Handle<Object> weight;
};

TEST_F(JointedPropsTest, ABallCutsARopeAndDropsItsLoadOnAnEnemy) {
    HangWeight("Rope");
    const Handle<BallBehaviour> ball = Kick({-4, 8}, {0, 8});
    Wait(0.3);
    // The ball keeps its full 25 units a second and its direction, so a rope is cut in passing and
    // does not act as an obstacle.
    EXPECT_EQ(VelocityOf(ball->Owner()), Vec2(25, 0));
    ExpectTheWeightToComeDown();
}

TEST_F(JointedPropsTest, AGrenadeCutsARope) {
    HangWeight("Rope");
    // Set off by hand 1.5 units beside the rope, so neither the fuse nor a direct touch plays a
    // part.
    DropGrenade({1.5f, 9})->Explode();
    ExpectTheWeightToComeDown();
}

TEST_F(JointedPropsTest, AChainGoesWithTheDroneThatHoldsIt) {
    HangWeight("Chain", R"("use": "Prefabs/Props/Drone")");
    // The ball is aimed at the drone at the top and not at the chain, which would withstand it.
    Kick({-4, 10}, {0, 10});
    ExpectTheWeightToComeDown();
}

TEST_F(JointedPropsTest, AChainBearsBallsAgainstItselfAndItsLoad) {
    HangWeight("Chain");
    // Two hits go to the chain itself and one, at height 5, to the weight. The later hits meet a
    // chain that may still be swinging from those before.
    for (const float height : {8.0f, 5.0f, 6.3f}) {
        Kick({-4, height}, {0, height});
        for (int look = 0; look < 20; ++look) {
            Wait(0.1);
            // The weight hangs 5 units below its hold, so while it swings its distance stays near
            // 5; the extra 0.2 allows for some give in the links. Looking every tenth of a second
            // catches a stretch that later pulls back.
            ASSERT_LT(glm::distance(weight->Position(), Vec2(0, 10)), 5.2);
        }
    }
}

// The nodes count from the rope's own place: it runs from (-2, 8) by (0, 6.5) to (2, 8), and the
// middle link hangs near the lowest point. Its pinned end stays at (2, 8) although nothing is tied
// to it.
TEST_F(JointedPropsTest, ARopeFollowsItsNodesAndStaysWithoutALoad) {
    const Handle<Object> slack =
        Place("Rope", {0, 8}, R"("nodes": [[-2, 0], [0, -1.5], [2, 0]], "pinEnd": true)");
    // Both nodes are the same, so the rope has no length and must end up without links instead of
    // failing.
    const Handle<Object> empty = Place("Rope", {5, 8}, R"("nodes": [[0, 0], [0, 0]])");
    Wait(5);
    ASSERT_EQ(slack->Children().size(), 12);
    EXPECT_NEAR(slack->Children()[6]->Position().y, 6.7, 0.2);
    EXPECT_LT(glm::distance(slack->Children().back()->Position(), Vec2(2, 8)), 0.25);
    EXPECT_TRUE(empty->Children().empty());
}

TEST_F(JointedPropsTest, APinnedBarRestsUntilABallOrItsMotorTurnsIt) {
    const Handle<Object> seesaw = Place("PinnedBar", {-3, 6});
    const Handle<Object> driven = Place("PinnedBar", {3, 6});
    Wait(2);
    EXPECT_NEAR(seesaw->Rotation(), 0, 0.1);

    // The ball comes down on the left arm, which turns the bar anticlockwise, the positive way.
    // The other bar gets -90 degrees a second from its motor, about -45 after half a second.
    Kick({-4.5f, 8}, {-4.5f, 6});
    driven->Require<PinnedPhysicalObject>().SetMotorSpeed(-90);
    Wait(0.5);
    EXPECT_GT(seesaw->Rotation(), 20);
    EXPECT_NEAR(driven->Rotation(), -45, 3);
    // The hit may turn the bar but must not push it off its pin.
    EXPECT_LT(glm::distance(seesaw->Position(), Vec2(-3, 6)), 0.02);
}

// Pinned at one end, the bar would swing down to hang if left alone. It starts at 95, outside its
// limits of 40 and 80, and has to be brought back in quickly and then held up near the lower one;
// the bounds of 85 and 25 leave room for overshoot.
TEST_F(JointedPropsTest, TheAngleClampHoldsABarThatWouldSwingDown) {
    const Handle<Object> bar = Place("PinnedBar", {0, 6}, R"("pin": [-1.8, 0], "rotation": 95, "components":
        {"HingeJointMotorForceLimits": {"lowerLimit": 40, "upperLimit": 80}})");
    const Vec2 pin = bar->ToWorld({-1.8f, 0});
    EXPECT_LT(glm::distance(bar->FindChild("Pin")->Position(), pin), 0.001);
    Wait(0.04);
    EXPECT_LT(bar->Rotation(), 85);
    Wait(1.5);
    EXPECT_GT(bar->Rotation(), 25);
}

TEST_F(JointedPropsTest, ASpringTrampolineThrowsAGrenadeBackAndSparesAFallingEnemy) {
    const Handle<Object> wide = Place("SpringTrampoline", {0, 0}, R"("width": 9)");
    const Handle<GrenadeBehaviour> grenade = DropGrenade({-3, 6});
    PlaceEnemy({2, 5});
    Wait(1.1);
    // The surface that throws things back is narrower than the prop by one unit at each end, 9 - 2
    // = 7.
    EXPECT_EQ(wide->Require<BoxCollider>().Size().x, 7);
    EXPECT_EQ(wide->Require<Animator>().CurrentState(), "Bounce");
    Wait(0.9);
    // The grenade returns to about the height it was dropped from. The second sound belongs to the
    // enemy, who lands from 5 units up and lives.
    EXPECT_NEAR(grenade->Owner().Position().y, 6, 0.4);
    EXPECT_EQ(Heard("snd_trampoline_jump"), 2);
    EXPECT_THAT(deaths, ElementsAre());
}

TEST_F(JointedPropsTest, ASquashTrampolineSpringsBackUnlessSomethingRestsOnIt) {
    const Handle<Object> cushion = Place("SquashTrampoline", {0, 0}, R"("width": 3)");
    // Reads the picture anew on every call, since the cushion swaps it while the test runs.
    const auto picture = [&] { return cushion->Require<SpriteRenderer>().sprite.Name(); };
    Kick({1.2f, 3}, {1.2f, 0});
    Wait(0.12);
    EXPECT_EQ(picture(), "CushionSquashed");
    Wait(0.2);
    EXPECT_EQ(picture(), "Cushion");

    // The ball touched the cushion for a moment and it sprang back within a third of a second. The
    // box stays on it, so after a whole second it must still be pressed down.
    Place("WoodenBox", {0, 1});
    Wait(1);
    EXPECT_EQ(picture(), "CushionSquashed");
}

}  // namespace
}  // namespace gridlash
