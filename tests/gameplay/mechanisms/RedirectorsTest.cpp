/*
 * Puts one device at a time at the origin and judges it by what happens to a ball sent towards it:
 * the heading it leaves with, where it ends up, or whether it gets through at a given height. Time
 * moves on through the waits between the steps, so the order and length of the waits decide which
 * phase of a device the next ball meets. Devices are switched by messages sent to named objects,
 * and such a change lasts until the level is loaded anew. The loops that cover several settings
 * therefore load a fresh level for each round.
 */
#include "MechanismTest.h"

namespace gridlash {
namespace {

using Redirectors = MechanismTest;

// The held ball is switched off rather than destroyed, so the same handle can be asked again once
// it has been fired.
TEST_F(Redirectors, CannonHoldsOneBallAndFiresItAlongTheBarrel) {
    Level(R"({"use": "Prefabs/Props/Cannon", "startAngle": 60, "rotationSpeed": 0, "timeToFire": 0.5})");
    const auto held = Kick({-3, 0}, 0);
    Wait(0.2);
    EXPECT_FALSE(held->Owner().IsActive());
    // With one ball already inside, a second one along the same path must fly on instead of being
    // taken in too.
    EXPECT_TRUE(BallGetsThrough(0));

    Wait(0.3);
    ASSERT_TRUE(held->Owner().IsActive());
    EXPECT_NEAR(Heading(held), 60, 0.1);
    // The angle of the position, seen from the origin, equals the barrel's angle just when the
    // ball left from the cannon's centre. The heading alone would not show a shifted start.
    EXPECT_NEAR(AngleOf(held->Owner().Position()), 60, 0.1);
}

TEST_F(Redirectors, CannonSweepsWithinItsLimitsAgainAfterLosingItsBall) {
    Level(R"({"use": "Prefabs/Props/Cannon", "startAngle": 90, "rotationAngle": 30, "rotationSpeed": 200})");
    const auto held = Kick({-2, 0}, 0);
    Wait(0.2);
    // The ball goes away while the cannon still holds it, so there is no shot that could set the
    // sweep going again.
    held->DestroyBall();
    Wait(0.6);

    // The limits are 90 - 30 = 60 and 90 + 30 = 120. At 200 degrees a second the 60 degrees
    // between them take 0.3 seconds, so the 60 frames sampled here, one second in all, hold both
    // ends of the sweep.
    std::vector<float> angles;
    for (int frame = 0; frame < 60; ++frame) {
        Wait(1.0 / 60);
        angles.push_back(AngleOf(Named("Muzzle").Up()));
    }
    EXPECT_NEAR(std::ranges::min(angles), 60, 0.01);
    EXPECT_NEAR(std::ranges::max(angles), 120, 0.01);
}

// A mirrored heading is twice the wall's angle less the ball's: a wall at 45 and a ball at 90 give
// 90 - 90 = 0. The last case is the exception, for a ball that meets the wall squarely goes
// straight on at 90 instead of coming back at -90.
TEST_F(Redirectors, PrismMirrorsTheBallAtItsCentreLine) {
    const struct {
        float rotation, in, out;
    } cases[] = {{0, 30, -30}, {0, 0, 0}, {90, 60, 120}, {90, 90, 90}, {45, 90, 0}, {0, 90, 90}};
    for (const auto& [rotation, in, out] : cases) {
        SCOPED_TRACE(fmt::format("wall at {}, ball at {}", rotation, in));
        Level(fmt::format(R"({{"use": "Prefabs/Props/Prism", "rotation": {}}})", rotation));
        // Starting three units back against its own heading makes the ball run exactly through the
        // centre of the prism.
        const auto ball = Kick(DirectionOf(in) * -3.0f, in);
        Wait(0.3);
        // Comparing directions by their dot product keeps headings a full turn apart equal. The
        // margin of 1e-4 allows about 0.8 degrees.
        EXPECT_NEAR(glm::dot(DirectionOf(Heading(ball)), DirectionOf(out)), 1, 1e-4);
        // A zero cross product puts the ball on the line through the origin along its new heading,
        // so it turned at the centre and not at the edge of the prism.
        EXPECT_NEAR(Cross(ball->Owner().Position(), DirectionOf(out)), 0, 0.01);
    }
}

// The ball runs nearly parallel to the side and crosses the middle at about x = 0.45, off the
// centre. At 25 units a second it covers 7.5 in 0.3 seconds, which takes it from y = -3 to 4.5 if
// nothing holds it up.
TEST_F(Redirectors, PrismLeavesABallAloneThatRunsAlongItsSide) {
    Level(R"({"use": "Prefabs/Props/Prism"})");
    const auto ball = Kick({0.4f, -3}, 89);
    Wait(0.3);
    EXPECT_NEAR(Heading(ball), 89, 0.01);
    EXPECT_NEAR(ball->Owner().Position().y, 4.5, 0.6);
}

// At speed 16 the water needs about 0.6 seconds to rise to height 10, so the first look has to
// come straight after loading. Once turned off, the stream's tail still has to pass height 7,
// which takes over 0.4 seconds, hence the wait before the last look.
TEST_F(Redirectors, WaterTurnsTheBallBackOnlyWhereItFlows) {
    Level(R"({"use": "Prefabs/Props/WaterJet", "waterSpeed": 16, "lifeTime": 1.2})");
    EXPECT_TRUE(BallGetsThrough(10)) << "the water has not come this far yet";
    EXPECT_FALSE(BallGetsThrough(2));
    Wait(1);

    Named("WaterJet").Send("ToggleSprinkler");
    EXPECT_FALSE(BallGetsThrough(7)) << "the last of the water is still on its way";
    Wait(0.6);
    EXPECT_TRUE(BallGetsThrough(7));
}

TEST_F(Redirectors, WaterMayStartDryAndRunByTheClock) {
    Level(R"({"use": "Prefabs/Props/WaterJet", "startDisabled": true, "useTurnOnOff": true,
              "disabledTime": 1, "enabledTime": 1})");
    // The clock starts with the dry second, so the looks fall into a dry, a wet and again a dry
    // phase.
    for (const bool dry : {true, false, true}) {
        EXPECT_EQ(BallGetsThrough(2), dry);
        Wait(1);
    }
}

TEST_F(Redirectors, MagnetBendsTheBallByItsState) {
    Level(R"({"use": "Prefabs/Props/Magnet"})");
    // The operations add to the state that earlier calls left behind, so the order of the four
    // expectations below matters. The ball passes two units above the magnet: a pull bends it down
    // to a negative heading, a push bends it up.
    const auto bendAfter = [this](std::initializer_list<std::string_view> operations) {
        for (const auto operation : operations) Named("Magnet").Send(operation);
        const auto ball = Kick({-4, 2}, 0);
        Wait(0.4);
        return Heading(ball);
    };
    EXPECT_LT(bendAfter({}), -25);
    EXPECT_GT(bendAfter({"SwapForce"}), 15);
    EXPECT_NEAR(bendAfter({"ToggleMagnet"}), 0, 0.01);
    // The magnet was pushing when the call before turned it off. A swap sent while it is off
    // changes nothing, and the toggle brings the push back.
    EXPECT_GT(bendAfter({"SwapForce", "ToggleMagnet"}), 15) << "it was off, so it still pushes";
}

// Turned to 90, the sector of 100 degrees covers 40 to 140, the space above the magnet. The lower
// ball passes at the same distance but outside of it, so it must keep its heading.
TEST_F(Redirectors, MagnetWithASectorActsOnlyThere) {
    Level(R"({"use": "Prefabs/Props/Magnet", "rotation": 90, "arcAngle": 100})");
    const auto above = Kick({-4, 2}, 0);
    const auto below = Kick({-4, -2}, 0);
    Wait(0.4);
    EXPECT_LT(Heading(above), -15);
    EXPECT_NEAR(Heading(below), 0, 0.01);

    Named("Magnet").Send("SwapForce");
    Named("Magnet").Send("SwapForce");
    // Two swaps lead back to pulling, and the angle must again be minus half the sector, 100 / 2 =
    // 50, without adding up from swap to swap.
    EXPECT_FLOAT_EQ(Named("Pulling").LocalRotation(), -50);
}

// The delay comes before the first charge and is not repeated: filling ends at 2 seconds, the
// field blocks until 4, fills again for one second and blocks from 5. The looks about a second
// apart see open twice, shut twice, open once and shut again, with two activations heard.
TEST_F(Redirectors, ForceFieldBlocksOnlyWhileCharged) {
    Level(R"({"use": "Prefabs/Props/ForceField", "height": 4, "visibleOnStart": false,
              "_delayTime": 1, "_fillTime": 1, "_enableTime": 2})");
    Wait(0.3);
    for (const bool open : {true, true, false, false, true, false}) {
        EXPECT_EQ(BallGetsThrough(4), open);
        Wait(0.8);
    }
    EXPECT_EQ(JournalCount("sound snd_force_field_activate"), 2);

    Named("ForceField").Send("DisableGravityField");
    // The wait is longer than the fill time, so a field that went on with its cycle after being
    // disabled could not stay unnoticed by being between two charges.
    Wait(1.5);
    EXPECT_TRUE(BallGetsThrough(4));
    Play("expect GravityFieldAnimation.size 0");
}

}  // namespace
}  // namespace gridlash
