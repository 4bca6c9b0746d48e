/*
 * Sets up boxes, explosives, rockets and other props on the ground and checks what breaks them,
 * what they do to their surroundings and that it happens once. Outcomes are read from three sides:
 * handles that turn false when a prop is gone, sounds in the journal, and events that the fixture
 * counts from its constructor on. A kick here takes a start and a point to aim at. Props that must
 * survive are placed next to those that must not, so each rule is tested from both sides.
 */
#include "engine/render/WorldText.h"
#include "gameplay/props/CannonBall.h"
#include "gameplay/props/ExplosionBox.h"
#include "gameplay/props/RocketBehaviour.h"
#include "support/PropTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

class BreakablesTest : public PropTest {
protected:
    // Counting starts before any prop exists, so no event is missed, and each test gets a fixture
    // of its own with both counters at zero.
    BreakablesTest() {
        Count(GameActions::OnExplosionBoxDestroyed, blasts);
        Count(GameActions::OnBoxDestroyed, brokenBoxes);
    }

    int blasts = 0;
    int brokenBoxes = 0;
};

// Props are placed where they should come to rest: six boxes one unit high have their centres at
// 0.5, 1.5 and so on up to 5.5. Ten seconds without drift or sound show that resting contact
// neither moves the pile nor counts as a hit, even with TNT in it.
TEST_F(BreakablesTest, StacksStayAtRest) {
    std::vector<std::pair<Handle<Object>, Vec2>> stacked;
    const auto stack = [&](std::string_view prop, Vec2 at) { stacked.emplace_back(Place(prop, at), at); };
    for (int row = 0; row < 6; ++row) stack(row % 2 ? "Tnt" : "WoodenBox", {-4, 0.5f + row});
    stack("Barrel", {0, 0.65f});
    stack("Barrel", {2, 0.65f});
    stack("Plank", {1, 1.48f});
    stack("Weight", {1, 2.16f});
    stack("Boulder", {5, 0.7f});
    Wait(10);
    for (const auto& [prop, at] : stacked)
        EXPECT_LT(glm::distance(prop->Position(), at), 0.08) << prop->Name();
    EXPECT_EQ(JournalCount("sound snd_"), 0);
}

// The boxes of TNT stand two units apart and set each other off, and the enemy is just as far from
// the last. The one left over is 3.5 units from its nearest neighbour and out of reach.
TEST_F(BreakablesTest, ABallSetsOffAChainOfTntThatKillsAndBreaksWithinItsReach) {
    for (const float x : {-3.0f, -1.0f, 1.0f}) Place("Tnt", {x, 0.5f});
    Place("WoodenBox", {0, 0.5f});
    const Handle<Object> beyond = Place("Tnt", {-6.5f, 0.5f});
    PlaceEnemy({3, 0});
    Kick({-3, 4}, {-3, 0});
    Wait(0.5);
    EXPECT_EQ(blasts, 3);
    EXPECT_EQ(Heard("snd_tnt_explode"), 3);
    EXPECT_EQ(brokenBoxes, 1);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Explosion));
    EXPECT_TRUE(beyond);
}

TEST_F(BreakablesTest, TntPushesFartherBodiesHarderAndSparesTheBall) {
    // Collisions are switched off as a trigger so that the ball can bounce off the TNT and still
    // be near when it goes off.
    const Handle<Object> tnt = Place("Tnt", {0, 6}, R"("canExplodeByCollsion": false)");
    const Handle<BallBehaviour> ball = Kick({0, 8}, {0, 6});
    Wait(0.08);
    ASSERT_EQ(blasts, 0);
    const Vec2 flight = VelocityOf(ball->Owner());
    // The ball must be on its way up again, or the comparison below would not tell a blast from a
    // bounce.
    ASSERT_GT(flight.y, 0);

    // The barrels are placed only now and no time passes before their speeds are read, so gravity
    // has no part in them. At 1.2 and 2.4 units on opposite sides, the farther one gets twice the
    // speed in the other direction.
    const Handle<Object> near = Place("Barrel", tnt->Position() + Vec2(-1.2f, 0));
    const Handle<Object> far = Place("Barrel", tnt->Position() + Vec2(2.4f, 0));
    tnt->Require<ExplosionBox>().Explode();
    EXPECT_LT(VelocityOf(*near).x, -1);
    EXPECT_NEAR(VelocityOf(*far).x, -2 * VelocityOf(*near).x, 0.01);
    EXPECT_EQ(VelocityOf(ball->Owner()), flight);
}

// Both fall from the same height, but just the barrel triggers by its impact. At two seconds the
// grenade still lies on its TNT with the fuse running, and by 3.2 seconds it has taken it along.
TEST_F(BreakablesTest, TntGoesOffUnderAFallingBarrelButUnderAGrenadeOnlyWithItsFuse) {
    const Handle<Object> underBarrel = Place("Tnt", {-4, 0.5f});
    const Handle<Object> underGrenade = Place("Tnt", {4, 0.5f});
    Place("Barrel", {-4, 5});
    DropGrenade({4, 5});
    Wait(2);
    EXPECT_FALSE(underBarrel);
    EXPECT_TRUE(underGrenade);
    Wait(1.2);
    EXPECT_FALSE(underGrenade);
}

TEST_F(BreakablesTest, ABoxBreaksOnceUnderTwoBallsAndOnlyAfterALongFall) {
    const Handle<Object> shot = Place("WoodenBox", {0, 12});
    // The balls come from both sides at equal distance, so both meet the box while it is breaking.
    // Event and sound must still come once.
    Kick({-2, 12}, {0, 12});
    Kick({2, 12}, {0, 12});
    Wait(0.2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(brokenBoxes, 1);
    EXPECT_EQ(Heard("snd_wood_chest_destroy"), 1);

    // On the ground a box has its centre at 0.5, so these fall 3.5 and 6.5 units; the limit for
    // breaking lies between the two.
    const Handle<Object> low = Place("WoodenBox", {-3, 4});
    const Handle<Object> high = Place("WoodenBox", {3, 7});
    Wait(2);
    EXPECT_TRUE(low);
    EXPECT_FALSE(high);
}

// The falling weight makes a noise but takes nothing off the number on the wall. The first ball
// takes it from 2 to 1.
TEST_F(BreakablesTest, AMetalWallCountsOnlyBallsAndBreaksOnce) {
    const Handle<Object> wall = Place("MetalWall", {0, 1.5f}, R"("hits": 2)");
    Place("Weight", {0, 8});
    Wait(1.5);
    EXPECT_EQ(wall->GetInChildren<WorldText>()->text, "2");
    EXPECT_GE(Heard("snd_physical_object_hit"), 1);

    Kick({-3, 1.5f}, {0, 1.5f});
    Wait(0.3);
    EXPECT_EQ(wall->GetInChildren<WorldText>()->text, "1");

    // One hit is left and two balls arrive together, so the second meets a wall that is already
    // done for and must not destroy it again.
    Kick({-3, 1.5f}, {0, 1.5f});
    Kick({3, 1.5f}, {0, 1.5f});
    Wait(0.3);
    EXPECT_FALSE(wall);
    EXPECT_EQ(Heard("snd_hit_metal_box"), 2);
    EXPECT_EQ(Heard("snd_hit_metal_box_destroy"), 1);
}

// The barrel comes to rest on the glass without a ring, as ringing is kept for balls. The ball
// leaves upwards with more than 24 of its 25 units a second, so hardly any speed is lost.
TEST_F(BreakablesTest, GlassRingsAndTurnsTheBallBack) {
    Place("Glass", {0, 3}, R"("size": [4, 0.5])");
    Place("Barrel", {1, 4.2f});
    Wait(1);
    EXPECT_EQ(Heard("snd_hit_glass"), 0);

    const Handle<BallBehaviour> ball = Kick({-1, 6}, {-1, 3});
    Wait(0.2);
    EXPECT_EQ(Heard("snd_hit_glass"), 1);
    EXPECT_GT(VelocityOf(ball->Owner()).y, 24);
}

// The enemy stands out of the ball's way behind the boulder, so the cause of death shows that the
// boulder did it.
TEST_F(BreakablesTest, AKickedBoulderRollsFastEnoughToKill) {
    Place("Boulder", {-2, 0.7f});
    PlaceEnemy({2, 0});
    Kick({-5, 0.7f}, {-2, 0.7f});
    Wait(2);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::OtherObject));
}

TEST_F(BreakablesTest, ACannonBallBlowsUpOnWhatItMeetsOrLeavesTheView) {
    PlaceEnemy({3, 0});
    const Handle<Object> aimed = Place("CannonBall", {-3, 1.5f}, R"("rotation": -90)");
    const Handle<Object> stray = Place("CannonBall", {-3, 6}, R"("rotation": 90)");
    // Until they are given a speed the cannon balls hang where they were placed, without falling,
    // so they are still in line with their targets after a second.
    Wait(1);
    // Turned to -90 the first one flies right into the enemy, and the second, turned to 90, leaves
    // the view to the left without hitting anything.
    aimed->Require<CannonBall>().SetVelocity(10);
    stray->Require<CannonBall>().SetVelocity(10);
    Wait(1.2);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Explosion));
    EXPECT_FALSE(aimed);
    EXPECT_FALSE(stray);
}

// Each ball's blast calls the other's explosion through the wiring, and that one reaches back to
// the first. A ball that has already gone off must not start over, or the two would call each
// other without end.
TEST_F(BreakablesTest, CannonBallsWiredToTheirReceiversSetEachOtherOffOnce) {
    constexpr auto wired = R"("components": {"Explodable": {"OnExplosionEvent": ["CannonBall.Explode"]}})";
    const Handle<Object> first = Place("CannonBall", {0, 5}, wired);
    const Handle<Object> second = Place("CannonBall", {1.5f, 5}, wired);
    first->Send("Explode");
    Wait(0.05);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

// The wall above and the ground below send the rocket back and forth. After a quarter of a second
// it has turned round once, its nose following the new direction; it sounds three touches before
// it blows up.
TEST_F(BreakablesTest, ARocketGlancesOffWallsUntilItsLimit) {
    Place("Wall", {0, 4}, R"("size": [8, 0.5])");
    const Handle<Object> rocket = Place("Rocket", {0, 2});
    rocket->Require<RocketBehaviour>().ShootRocket({0, 1});
    Wait(0.25);
    EXPECT_NEAR(rocket->Up().y, -1, 0.01);
    Wait(2.5);
    EXPECT_EQ(Heard("snd_bazooka_touch_wall"), 3);
    EXPECT_EQ(Heard("snd_bazooka_explode"), 1);
    EXPECT_FALSE(rocket);
}

TEST_F(BreakablesTest, OnlyAnArmedRocketBlowsUpOnABallAndItTellsNoReceivers) {
    // This rocket is hit right after it was placed and does not go off, whereas the one below has
    // been there for a second when its ball comes.
    Place("Rocket", {-5, 8});
    Kick({-3, 8}, {-5, 8});
    const Handle<Object> rocket = Place("Rocket", {3, 2});
    const Handle<Object> box = Place("WoodenBox", {4.5f, 0.5f});
    Wait(1);
    EXPECT_EQ(JournalCount("sound snd_bazooka"), 0);

    const Handle<BallBehaviour> ball = Kick({0, 2}, {3, 2});
    Wait(0.5);
    EXPECT_EQ(Heard("snd_bazooka_explode"), 1);
    EXPECT_FALSE(ball);
    // The box is near enough to be shoved by the blast but not broken, which is how a rocket's
    // blast differs from that of TNT.
    ASSERT_TRUE(box);
    EXPECT_GT(box->Position().x, 4.6);
}

}  // namespace
}  // namespace gridlash
