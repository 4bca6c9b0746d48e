/*
 * Fires balls and drops grenades on a test pitch and checks how they bounce, end and push their
 * surroundings. The fixture subscribes to the ricochet and destruction events before a shot is
 * made, and its two counters then run through the whole test. Balls are returned as handles to
 * their bodies, so a handle that turns false shows that the ball is gone. Sounds are counted in
 * the journal, while leftover particles and labels are looked up in the scene.
 */
#include "engine/render/ParticleSystem.h"
#include "frame/core/GameActions.h"
#include "gameplay/shots/BallBehaviour.h"
#include "gameplay/shots/GrenadeBehaviour.h"
#include "support/PitchTest.h"

namespace gridlash {
namespace {

class ShotsTest : public PitchTest {
protected:
    // The base sets up first, since the listeners must be added to the game state the test will
    // use.
    void SetUp() override {
        PitchTest::SetUp();
        GameActions::OnBallRicochet.Add({this, [this] { ++ricochets; }});
        GameActions::OnBulletDestroyed.Register({this, [this] { ++destroyed; }});
    }

    // Takes a direction, not a target point, and returns the rigidbody, which tests read for speed
    // and for survival.
    Handle<Rigidbody> Kick(Vec2 from, Vec2 direction) {
        auto& ball = Template("Prefabs/Shots/Ball").Create<BallBehaviour>({.position = from});
        ball.ShootBullet(direction);
        return ball.Get<Rigidbody>();
    }

    GrenadeBehaviour& Drop(Vec2 at) {
        return Template("Prefabs/Shots/Grenade").Create<GrenadeBehaviour>({.position = at});
    }

    /// A weightless body of mass 2 that switches its child "Calm" off when a blast reaches it.
    Object& AddTarget(Vec2 at, std::string_view layer = "Default") {
        Object& target = Spawn(R"j({"components": {"Rigidbody": {"mass": 2, "gravityScale": 0},
            "CircleCollider": {"radius": 0.05}, "Explodable": {"OnExplosionEvent": ["Calm:Object.SetActive(false)"]}},
            "children": [{"name": "Calm"}]})j");
        target.SetPosition(at);
        target.SetLayer(Layers::Require(layer));
        return target;
    }

    int ricochets = 0;
    int destroyed = 0;
};

TEST_F(ShotsTest, ABallKeepsItsSpeedAndEndsAtTheThirtiethContact) {
    AddWall({0, 0}, {40, 1});
    const Handle<Rigidbody> ball = Kick({-3, -4}, Normalized({0.02f, 1}));
    // The extra push must not last: after about a second the ball is back at its speed of 25.
    ball->AddForce({0, 40}, ForceMode::Impulse);
    Wait(1.1);
    EXPECT_NEAR(glm::length(ball->Velocity()), 25, 0.01);
    Wait(9);
    EXPECT_EQ(ricochets, 30);
    EXPECT_EQ(JournalCount("sound snd_lighting_bolt_ricochet_"), 30);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(BallBehaviour::BULLETS_EXISTS, 0);
    EXPECT_FALSE(Scene::Find<ParticleSystem>());

    BallBehaviour::DESTROY_BULLETS = true;
    Kick({0, -4}, {0, 1});
    Wait(2);
    // The counter runs on from the first ball's 30, so 33 means that this ball made three contacts
    // with the flag set.
    EXPECT_EQ(ricochets, 33);
}

TEST_F(ShotsTest, ABallThatIsWedgedOrHasLandedStillEnds) {
    AddWall({5, -5.9f}, {2, 1});
    const Handle<Rigidbody> wedged = Kick({5, -6.7f}, {0, 1});
    const Handle<Rigidbody> landed = Kick({-4, -4}, {1, 0});
    // Landing takes the ball out of normal flight: it slows below 10, against the usual 25, and
    // sinks. No further contacts are needed for it to end.
    landed->Require<BallBehaviour>().LandedOnTarget();
    Wait(0.5);
    EXPECT_LT(glm::length(landed->Velocity()), 10);
    EXPECT_LT(landed->Velocity().y, 0);
    Wait(8);
    EXPECT_FALSE(wedged);
    EXPECT_FALSE(landed);
}

TEST_F(ShotsTest, ADeflectorSendsBallsOneWayFromAnySide) {
    Spawn(R"({"use": "Prefabs/Props/Deflector", "reflectAngle": 90})");
    for (const float arrival : {0.0f, 70.0f, 180.0f, 250.0f}) {
        ricochets = 0;
        // The ball starts three units back along its own heading, so from whichever side it comes
        // it passes through the origin, where the deflector stands.
        const Handle<Rigidbody> ball = Kick(DirectionOf(arrival) * -3.0f, DirectionOf(arrival));
        Wait(0.3);
        // The outgoing velocity is the same for all four arrivals, so it depends on the
        // deflector's angle and not on the ball's.
        EXPECT_THAT(ball->Velocity(), IsNear(Vec2(25, 0), 0.01f)) << arrival;
        EXPECT_EQ(ricochets, 1) << arrival;
        Wait(0.5);
        EXPECT_FALSE(ball) << "it has left the view";
    }
}

TEST_F(ShotsTest, AGrenadeCountsDownAndGoesOffOnlyByItsFuse) {
    const Handle grenade = &Drop({0, -4});
    for (const char* shown : {"3", "2", "1"}) {
        // The looks fall at 0.95, 1.9 and 2.85 s, each shortly before the number changes. The last
        // wait reaches 3.05 s, so the fuse burns out between 2.85 and 3.05 s.
        Wait(0.95);
        EXPECT_EQ(Scene::Find<WorldText>()->text, shown);
    }
    EXPECT_TRUE(grenade);
    EXPECT_EQ(JournalCount("sound snd_grenade_hit_the_wall"), 2) << "the later bounces are too soft";

    Wait(0.2);
    EXPECT_FALSE(grenade);
    EXPECT_EQ(JournalCount("sound snd_grenade_explode"), 1);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
    EXPECT_EQ(destroyed, 1);
    // The sparks outlive the grenade for a while and must be gone two seconds later.
    EXPECT_TRUE(Scene::FindNamed("FuseSparks"));
    Wait(2);
    EXPECT_FALSE(Scene::Find<WorldText>());
    EXPECT_FALSE(Scene::Find<ParticleSystem>());
}

TEST_F(ShotsTest, ABlastPushesOnceAndEquallyWithinItsRadiusAndMask) {
    // Targets at 0.5 and 1.9 get the same speed of 10, an impulse of 20 on mass 2, so the push
    // does not fade with distance. The one at 2.2 is out of reach, and the one on the Player layer
    // is near enough but not in the mask.
    const struct {
        Object& target;
        Vec2 velocity;
    } cases[] = {{AddTarget({0.5f, 0}), {10, 0}},
                 {AddTarget({0, -1.9f}), {0, -10}},
                 {AddTarget({-2.2f, 0}), {0, 0}},
                 {AddTarget({0, 1}, "Player"), {0, 0}}};
    GrenadeBehaviour& grenade = Drop({0, 0});
    grenade.Explode();
    // A second trigger must add nothing; another push would double the speeds to 20.
    grenade.OnAnotherGrenadeExplosion();
    for (const auto& [target, velocity] : cases) {
        EXPECT_THAT(target.Require<Rigidbody>().Velocity(), IsNear(velocity, 0.001f));
        // "Calm" stays on exactly where no push is expected, which ties the event to the impulse.
        EXPECT_EQ(target.FindChild("Calm")->IsActive(), velocity == Vec2(0));
    }
}

TEST_F(ShotsTest, AGrenadeThatLeavesTheViewGoesQuietlyWithItsCountdown) {
    Drop({9, 0}).Shoot({10, 0});
    Wait(0.5);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(Scene::Find<WorldText>());
    EXPECT_EQ(JournalCount("sound snd_grenade_explode"), 0);
}

}  // namespace
}  // namespace gridlash
