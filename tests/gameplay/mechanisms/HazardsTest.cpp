/*
 * Builds small levels from JSON and checks how lasers, electric walls and spikes harm figures and
 * balls, and when the laser sounds play. Level destroys the previous level before it spawns the
 * next, and kicked balls and dropped grenades are its children, so they go with it. Doors and
 * beams are reached by path through Named, which needs the object to exist.
 */
#include "MechanismTest.h"
#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

using Hazards = MechanismTest;
using testing::ElementsAre;
using testing::IsEmpty;

bool Buzzing() {
    return AudioController::instance()->IsPlaying("snd_laser_collision_loop");
}

TEST_F(Hazards, LaserKillsOnceTheDoorInItsWayOpens) {
    Level(R"({"use": "Prefabs/Props/Laser", "at": [0, 8]},
             {"use": "Prefabs/Props/Door", "at": [0, 5], "size": [2, 1]},
             {"use": "Prefabs/Props/Platform", "at": [0, -0.25]},
             {"use": "Prefabs/Enemies/FieldPlayer"})");
    Wait(1);
    EXPECT_THAT(deaths, IsEmpty());
    // The door's top: 5 plus half of its height of 1. Once the door is open and the figure gone,
    // the beam reaches the platform's top at 0.
    EXPECT_NEAR(Named("Beam/End").Position().y, 5.5, 0.05);

    Named("Door").Send("ToggleAppear");
    Wait(0.2);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Laser));
    EXPECT_NEAR(Named("Beam/End").Position().y, 0, 0.05);
}

TEST_F(Hazards, ASwitchLightsALaserThatATrackSweepsOverARunner) {
    // The json delimiter is needed because the `)"` inside the text would end a plain raw string.
    Level(R"json({"use": "Prefabs/Props/Track", "at": [-4, 6], "points": [[0, 0], [8, 0]], "speed": 4,
                  "carries": [{"use": "Prefabs/Props/Laser", "name": "Ray", "on": false}]},
                 {"use": "Prefabs/Props/PushButton", "at": [0, 10], "OnPressed": ["Ray/Beam:Object.SetActive(true)"]},
                 {"use": "Prefabs/Props/Platform", "at": [0, -0.25], "size": [12, 0.5]},
                 {"use": "Prefabs/Enemies/Runner"})json");
    // At speed 4 the unlit laser crosses the 8 units of track in two seconds, so it has passed
    // over the runner's ground; the same wait is deadly once the ball has pressed the button.
    Wait(4);
    EXPECT_THAT(deaths, IsEmpty());
    Kick({-2, 10.5f}, 0);
    Wait(4);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Laser));
}

TEST_F(Hazards, ExplosiveLaserRunsTheReceiversOtherList) {
    Level(R"json({"use": "Prefabs/Props/Laser", "at": [0, 8], "PerformExplosion": true},
                 {"name": "Mark", "active": false},
                 {"name": "Target", "components": {"Rigidbody": {}, "BoxCollider": {}, "LaserEffector": {
                   "OnLaserEnterAction": ["Mark:Object.SetActive(true)"],
                   "OnLaserExplosionAction": ["LaserEffector.DestroyObject"]}}, "layer": "Enemy"})json");
    Wait(0.1);
    // FindChild, since Named dereferences what it finds and the target is expected to be gone. The
    // inactive Mark shows that the explosion list ran instead of the enter list.
    EXPECT_EQ(level->FindChild("Target"), nullptr);
    EXPECT_FALSE(Named("Mark").IsActive());
}

TEST_F(Hazards, LasersShareOneHumAndOneBuzz) {
    Level(
        R"({"use": "Prefabs/Props/Laser", "at": [-3, 5]}, {"use": "Prefabs/Props/Door", "name": "Left", "at": [-3, 0]},
             {"use": "Prefabs/Props/Laser", "at": [3, 5]}, {"use": "Prefabs/Props/Door", "name": "Right", "at": [3, 0]})");
    const struct {
        const char* door;
        bool buzzing;
    } steps[] = {{"Left", true}, {"Right", true}, {"Left", true}, {"Right", false}, {"Left", true}};
    for (const auto& [door, buzzing] : steps) {
        Named(door).Send("ToggleAppear");
        Wait(0.1);
        EXPECT_EQ(Buzzing(), buzzing);
    }
    EXPECT_EQ(JournalCount("sound snd_laser_idle_loop"), 1);
    // The buzz lasts through the first three steps, stops at the fourth and starts again at the
    // fifth, which makes two starts; the two lasers share a single hum.
    EXPECT_EQ(JournalCount("sound snd_laser_collision_loop"), 2);

    Level("");
    EXPECT_FALSE(Buzzing());
    EXPECT_FALSE(AudioController::instance()->IsPlaying("snd_laser_idle_loop"));
}

TEST_F(Hazards, LasersAreHeardOnlyWhileOneIsSwitchedOn) {
    Level(
        R"({"use": "Prefabs/Props/Laser", "name": "First", "at": [-3, 5]}, {"use": "Prefabs/Props/Door", "at": [-3, 0]},
             {"use": "Prefabs/Props/Laser", "name": "Late", "at": [3, 5], "on": false})");
    Named("Door").Send("ToggleAppear");
    Wait(0.1);
    const struct {
        const char* beam;
        bool on, humming, buzzing;
    } steps[] = {{"Late/Beam", true, true, true},
                 {"First/Beam", false, true, false},
                 {"Late/Beam", false, false, false},
                 {"First/Beam", true, true, true}};
    // The buzz follows First alone, as nothing stands in Late's way; the hum needs either beam to
    // be lit.
    for (const auto& [beam, on, humming, buzzing] : steps) {
        SCOPED_TRACE(fmt::format("{} {}", beam, on));
        Named(beam).SetActive(on);
        Wait(0.1);
        EXPECT_EQ(AudioController::instance()->IsPlaying("snd_laser_idle_loop"), humming);
        EXPECT_EQ(Buzzing(), buzzing);
    }
}

TEST_F(Hazards, ElectricWallDestroysTheBallOnLiveLinksOnly) {
    // Only the link from the last post back to the first stands in the ball's way.
    constexpr auto wall =
        R"({{"use": "Prefabs/Props/ElectricWall", "points": [[0, 2], [20, 0], [0, -2]], {}}})";
    // Left open, the wall has no link at x = 0; the other two meet the ball's height at x = 20,
    // far past the 1 that counts as through.
    Level(fmt::format(wall, R"("closed": false)"));
    EXPECT_TRUE(BallGetsThrough(0));

    Level(fmt::format(wall,
                      R"("closed": true, "changeActiveState": true, "activeTime": 1, "inactiveTime": 1)"));
    // Each round takes 0.2 + 0.9 = 1.1 seconds, so the balls start about 0, 1.1 and 2.2 seconds
    // in, during the on, off and on phases of one second each.
    for (const bool off : {false, true, false}) {
        EXPECT_EQ(BallGetsThrough(0), off);
        Wait(0.9);
    }
}

TEST_F(Hazards, ElectricLinkFollowsARidingPostOntoAnOpponent) {
    Level(R"({"use": "Prefabs/Props/Guideway", "points": [[3, 5], [3, -3]]},
             {"use": "Prefabs/Props/ElectricWall", "children": [
               {"use": "Prefabs/Props/ElectricPost", "at": [-3, 5]},
               {"use": "Prefabs/Props/RidingElectricPost", "guideway": "Guideway", "speed": 4, "moveType": "OneShot"}]},
             {"use": "Prefabs/Props/Platform", "at": [0, -0.25]},
             {"use": "Prefabs/Enemies/FieldPlayer"})");
    // The riding post is now near y = 3, with the link still above the figure. It needs 2 seconds
    // for its 8 units and stops at -3, which puts the middle of the link at (5 - 3) / 2 = 1.
    Wait(0.5);
    EXPECT_THAT(deaths, IsEmpty());
    Wait(2);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Laser));
    EXPECT_NEAR(Named("ElectricPost/Link").Position().y, 1, 0.01);
}

TEST_F(Hazards, SpikesBurstTheBallAndSetOffAGrenade) {
    int burst = 0;
    GameActions::OnBallHitSpikes.Add({this, [&burst] { ++burst; }});
    Level(R"({"use": "Prefabs/Props/Spikes", "spikesCount": 10})");
    const auto ball = Kick({2.2f, 3}, -90);
    const auto grenade = DropGrenade({-2, 1.5f});
    Wait(0.6);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(grenade);
    // The ball's end is reported as a burst, the grenade's is not.
    EXPECT_EQ(burst, 1);
}

}  // namespace
}  // namespace gridlash
