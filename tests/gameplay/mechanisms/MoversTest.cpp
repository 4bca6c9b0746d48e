/*
 * Moves walkers, platforms and pillars and checks where they end up, whom they carry and whether
 * they block a ball. A test builds a level, lets a chosen time pass and compares a position with
 * IsAt, or the box that Range records over a while. Expected places follow from speed and length,
 * within the 0.1 that IsAt tolerates.
 */
#include "MechanismTest.h"
#include "gameplay/mechanisms/Guideway.h"

namespace gridlash {
namespace {

class Movers : public MechanismTest {
protected:
    /// The box that an object's origin moves about in during that time.
    Rect Range(std::string_view name, double seconds) {
        // An empty box at the current position, so its size comes from movement alone.
        Rect range = Rect::Around(Named(name).Position(), Vec2(0));
        for (double time = 0; time < seconds; time += Time::Delta()) {
            Wait(1.0 / 60);
            const Vec2 position = Named(name).Position();
            range = {glm::min(range.min, position), glm::max(range.max, position)};
        }
        return range;
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.1f;
}

TEST_F(Movers, TrackMeasuresAlongItsPoints) {
    Level(R"({"use": "Prefabs/Props/Guideway", "name": "Open", "points": [[0, 0], [3, 0], [3, 0], [3, 4]]},
             {"use": "Prefabs/Props/Guideway", "name": "Ring", "at": [10, 0], "points": [[0, 0], [3, 0], [3, 4]],
              "closedLoop": true})");
    const Guideway& open = Named("Open").Require<Guideway>();
    EXPECT_THAT(open.GetPointAtDistance(-1), IsAt(0, 0));
    EXPECT_THAT(open.GetPointAtDistance(3), IsAt(3, 0));
    // 3 along the first side, nothing for the doubled point, then 2 up. The whole length is 7, so
    // -1 and 9 stop at the ends.
    EXPECT_THAT(open.GetPointAtDistance(5), IsAt(3, 2));
    EXPECT_THAT(open.GetPointAtDistance(9), IsAt(3, 4));

    const Guideway& ring = Named("Ring").Require<Guideway>();
    EXPECT_FLOAT_EQ(ring.MaxDistance(), 12);
    // The closing side is 5 long, giving 3 + 4 + 5 = 12. At 9.5 the point is 2.5 along it, halfway
    // between (3, 4) and (0, 0), moved by the ring's own 10.
    EXPECT_THAT(ring.GetPointAtDistance(9.5f), IsAt(11.5, 2));
}

TEST_F(Movers, WalkerTreatsTheEndsByItsType) {
    // Five seconds at speed 1 on a length of 4: OneShot stays at 4, Reverse comes back by 1, Loop
    // is 1 into the second round. Backwards from the middle it is 2 - 5 = -3, which wraps to 1.
    const struct {
        const char* settings;
        float x;
    } cases[] = {{R"("moveType": "OneShot")", 4},
                 {R"("moveType": "Reverse")", 3},
                 {R"("moveType": "Loop")", 1},
                 {R"("moveType": "Loop", "startMoveDirection": "Backwards", "startPosition": 0.5)", 1},
                 {R"("startMoveDirection": "Stop", "startPosition": 0.5)", 2}};
    for (const auto& [settings, x] : cases) {
        Level(fmt::format(R"({{"use": "Prefabs/Props/Track", "points": [[0, 0], [4, 0]], "speed": 1, {}}})",
                          settings));
        Wait(5);
        EXPECT_THAT(Named("Walker").Position(), IsAt(x, 0)) << settings;
    }
}

TEST_F(Movers, AnOpponentRidesThereAndBackUnharmed) {
    // A rail platform covers twice its Distance: 2 at 60 degrees gives 4 * (0.5, 0.87), about (2,
    // 3.5). `standsAt` is the height at which the figure is set down on the mover.
    const struct {
        const char* mover;
        float standsAt;
        Vec2 travel;
    } cases[] = {
        {R"("use": "Prefabs/Props/Track", "points": [[0, 0], [4, 0]], "carries": [{"use": "Prefabs/Props/Platform"}])",
         0.25f,
         {4, 0}},
        {R"("use": "Prefabs/Props/Track", "points": [[0, 0], [0, 4]], "carries": [{"use": "Prefabs/Props/Platform"}])",
         0.25f,
         {0, 4}},
        {R"("use": "Prefabs/Props/Track", "points": [[0, 0], [3, 3]], "speed": 3, "moveSmoothing": true,
            "carries": [{"use": "Prefabs/Props/Platform"}])",
         0.25f,
         {3, 3}},
        {R"("use": "Prefabs/Props/RailPlatform", "Distance": 2, "Angle": 60)", 0.25f, {2, 3.5f}},
        {R"("use": "Prefabs/Props/RailPlatform", "Distance": 1.3, "Angle": 180)", 0.25f, {2.6f, 0}},
        {R"("use": "Prefabs/Props/Pillar", "growth": 3)", 1, {0, 3}}};
    for (const auto& [mover, standsAt, travel] : cases) {
        SCOPED_TRACE(mover);
        Level(fmt::format(R"({{{}}}, {{"use": "Prefabs/Enemies/FieldPlayer", "at": [0, {}]}})", mover,
                          standsAt));
        Wait(20);
        ASSERT_THAT(deaths, testing::IsEmpty());
        // The figure's own travel is measured, so slipping off or staying behind the mover fails
        // here.
        EXPECT_LT(glm::distance(Range("FieldPlayer", 8).Size(), travel), 0.4);
    }
}

TEST_F(Movers, SingleActionPlatformWaitsAndThenGoesOnce) {
    Level(
        R"({"use": "Prefabs/Props/RailPlatform", "at": [0.1, 0.7], "Distance": 1, "Angle": 30, "SingleAction": true})");
    Wait(1);
    EXPECT_THAT(Named("Platform").Position(), IsAt(0.1, 0.7));
    for (int press = 0; press < 2; ++press) {
        Named("RailPlatform").Send("PerformSingleAction");
        Wait(3);
        // 0.1 + 2 * cos 30 = 1.83 and 0.7 + 2 * sin 30 = 1.7. The second press leaves it there.
        EXPECT_THAT(Named("Platform").Position(), IsAt(1.83, 1.7));
    }
}

TEST_F(Movers, PlatformMaySpinOnTheSpot) {
    Level(R"({"use": "Prefabs/Props/RailPlatform", "AllowMovement": false, "AllowRotation": true})");
    EXPECT_THAT(Range("Platform", 1).Size(), IsAt(0, 0));
    // Range has let one second pass, so the angle has to be read after it.
    EXPECT_NEAR(Named("Platform").Rotation(), 59, 3);
}

TEST_F(Movers, PillarRisesIntoTheWayWhenItsSettingsSaySo) {
    Level(R"({"use": "Prefabs/Props/Pillar", "buttonAction": true})");
    Wait(3);
    EXPECT_TRUE(BallGetsThrough(2));
    Named("Pillar").Send("ActivatePillar");
    Wait(2);
    EXPECT_FALSE(BallGetsThrough(2));
    Wait(3);
    EXPECT_TRUE(BallGetsThrough(2)) << "from now on it cycles";

    Level(R"({"use": "Prefabs/Props/Pillar", "oneTimeUse": true})");
    EXPECT_TRUE(BallGetsThrough(2));
    Wait(4);
    // The lowest point in eight seconds is still the full height, so after rising once by itself
    // the pillar does not come down.
    EXPECT_THAT(Range("Head", 8).min, IsAt(0, 3));
}

TEST_F(Movers, MechanismsWithoutLengthRunAndDraw) {
    Level(R"({"use": "Prefabs/Props/Track", "name": "None", "at": [5, 5], "points": []},
             {"use": "Prefabs/Props/Track", "name": "One", "points": [[7, 7]], "closedLoop": true, "moveType": "Loop"},
             {"use": "Prefabs/Props/Pillar", "size": [1.2, 0], "movingTime": 0, "at": [0, -9]},
             {"use": "Prefabs/Props/ForceField", "height": 0, "_fillTime": 0, "_enableTime": 0.1, "at": [0, -6]},
             {"use": "Prefabs/Props/Laser", "maxBeamSize": 0, "at": [0, 6]},
             {"use": "Prefabs/Props/Magnet", "radius": 0, "at": [0, 9]},
             {"use": "Prefabs/Props/Spikes", "spikesCount": 0},
             {"use": "Prefabs/Props/ElectricWall"},
             {"use": "Prefabs/Props/ElectricWall", "points": [[0, 0]], "closed": true, "bulletHitParticles": []})");
    EXPECT_FALSE(BallGetsThrough(0));
    Wait(3);
    // Drawing is part of the check: the screenshot takes the shapes without length through
    // rendering as well.
    Play(fmt::format("screenshot {}/flat.png", scratch.Path().string()));
    // Without points the walker rests at the track's own position, with a single point on that
    // point.
    EXPECT_THAT(Named("None/Walker").Position(), IsAt(5, 5));
    EXPECT_THAT(Named("One/Walker").Position(), IsAt(7, 7));
}

}  // namespace
}  // namespace gridlash
