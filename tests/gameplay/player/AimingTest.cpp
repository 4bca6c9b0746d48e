/*
 * Plays the pointer against the player figure and checks what is shown while aiming and what flies
 * off on release. Placing the figure also collects each shot the game announces, so the tests can
 * read velocities straight after the release, before another frame has changed them. A press
 * starts the aim, dragging moves it, and the release shoots. Kicker and thrower share the setup
 * and differ in what they send off and how they show its path.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/core/GameActions.h"
#include "gameplay/shots/BallBehaviour.h"
#include "gameplay/shots/GrenadeBehaviour.h"
#include "support/PitchTest.h"

namespace gridlash {
namespace {

using testing::StartsWith;

class AimingTest : public PitchTest {
protected:
    // The figure and its parts are looked up once here, so this must run before any of the helpers
    // below. Shots are kept as handles because a ball may be gone before a test looks at it again.
    void Place(std::string_view kind, float x = -4) {
        player = &Spawn(fmt::format(R"({{"use": "Prefabs/Player/{}", "at": [{}, -7]}})", kind, x));
        figure = player->GetInChildren<SkeletonAnimation>();
        GameActions::OnPlayerShoot.Register({this, [this](Object& shot) { shots.emplace_back(&shot); }});
        // Gives the new figure a few frames to settle before its parts are read or the first press
        // comes.
        Wait(0.1);
    }

    Object& Part(std::string_view name) { return *player->FindDescendant(name); }
    Vec2 ShootPoint() { return Part("ShootPoint").Position(); }
    LineRenderer& AimLine() { return Part("AimLine").Require<LineRenderer>(); }

    Object* player = nullptr;
    SkeletonAnimation* figure = nullptr;
    std::vector<Handle<Object>> shots;
};

// The place of the press must not matter, just the last drag. An offset of (3, 4) has length 5, so
// the line ends nine times as far out at (27, 36), 45 units away, and the ball leaves at 25 units
// a second as (15, 20).
TEST_F(AimingTest, TheBallLeavesAlongTheLineLastShown) {
    Place("Kicker");
    PressAt({5, -5});
    DragTo(ShootPoint() + Vec2(3, 4));
    EXPECT_TRUE(AimLine().IsEnabled());
    EXPECT_THAT(AimLine().points[1], IsNear(ShootPoint() + Vec2(27, 36), 0.01f));
    EXPECT_EQ(figure->AnimationName(), "gameroom_leg_swing");
    EXPECT_TRUE(shots.empty());

    driver->Release();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_THAT(shots[0]->Require<Rigidbody>().Velocity(), IsNear(Vec2(15, 20), 0.01f));
    EXPECT_FALSE(AimLine().IsEnabled());
    EXPECT_EQ(figure->AnimationName(), "gameroom_leg_kick");
    Wait(0.4);
    EXPECT_THAT(figure->AnimationName(), StartsWith("gameroom_idle"));
    EXPECT_EQ(JournalCount("sound snd_start_aiming"), 1);
    EXPECT_EQ(JournalCount("sound snd_lighting_bolt_start"), 1);
}

// The ball flies level to the wall and returns past x = -5, behind the player at -4. It must
// neither stop at him nor count him as a hit, so the wall remains its one collision.
TEST_F(AimingTest, AKickAlongTheGroundComesBackThroughThePlayer) {
    Place("Kicker");
    AddWall({4, 0}, {1, 20});
    Tap(ShootPoint() + Vec2(5, 0));
    Wait(0.7);
    EXPECT_LT(shots[0]->Position().x, -5);
    EXPECT_NEAR(shots[0]->Position().y, ShootPoint().y, 0.01);
    Play("expect BallBehaviour.bulletCollisionsCount 1");
}

TEST_F(AimingTest, EveryTapSendsABallAwayAndTheLastOneEmptiesTheSpot) {
    Place("Kicker");
    const auto& nextBall = Part("NextBall").Require<SpriteRenderer>();
    // A tap right on the shoot point gives no direction, yet it has to send a ball off like the
    // others.
    Tap(ShootPoint());
    Tap({0, 0});
    PressAt({0, 0});
    // Time enough for the kick of the last tap to finish while the third aim is held. The swing
    // must still be playing, and the next ball lies ready at full size.
    Wait(0.6);
    EXPECT_EQ(figure->AnimationName(), "gameroom_leg_swing") << "the kick before must not end this aim";
    EXPECT_TRUE(nextBall.IsEnabled());
    EXPECT_EQ(nextBall.Owner().LocalScale(), Vec2(1));
    driver->Release();
    EXPECT_FALSE(nextBall.IsEnabled());
    // After three seconds the balls have to be gone from the shared count as well, which would
    // otherwise carry over into whatever reads it next.
    Wait(3);
    EXPECT_EQ(shots.size(), 3U);
    EXPECT_EQ(BallBehaviour::BULLETS_EXISTS, 0);
}

// Both directions are tried: input going off during a press drops the aim at once, and input
// coming on during a press does not turn the later release into a shot.
TEST_F(AimingTest, APressThatSpansASwitchOfInputNeverShoots) {
    Place("Kicker");
    PressAt({0, 0});
    GameActions::OnInputEnableChanged.Rise(false);
    EXPECT_FALSE(AimLine().IsEnabled());
    EXPECT_THAT(figure->AnimationName(), StartsWith("gameroom_idle"));
    driver->Release();

    PressAt({0, 0});
    GameActions::OnInputEnableChanged.Rise(true);
    driver->Release();
    EXPECT_TRUE(shots.empty());
}

TEST_F(AimingTest, HeStepsRoundTheBallOnlyWhereThereIsRoom) {
    Place("Kicker", 0);
    const Vec2 ball = ShootPoint();
    PressAt({-5, 0});
    Wait(0.5);
    // He stood at 0 and now stands as far beyond the ball as he was before it, hence twice the
    // ball's x. He is mirrored to face left, and the ball itself has not moved.
    EXPECT_NEAR(figure->Owner().Position().x, 2 * ball.x, 0.01);
    EXPECT_EQ(figure->Owner().Scale().x, -1);
    EXPECT_EQ(ShootPoint(), ball);

    // Aiming right brings him back to his first side, so that the wall can be put where he would
    // step next. With that place taken, the same aim to the left leaves him at 0 and unmirrored.
    DragTo({5, 0});
    AddWall({1.8f, -6}, {0.5f, 2});
    DragTo({-5, 0});
    Wait(0.5);
    EXPECT_NEAR(figure->Owner().Position().x, 0, 0.01);
    EXPECT_EQ(figure->Owner().Scale().x, 1);
}

TEST_F(AimingTest, TheGrenadeStartsInTheHandAndFollowsThePreview) {
    Place("Thrower");
    PressAt(ShootPoint() + Vec2(3, 2));
    Wait(1);
    // After a second of aiming the grenade must sit where the throw will start, or it would jump
    // on release.
    EXPECT_THAT(Part("HeldGrenade").Position(), IsNear(ShootPoint(), 0.02f));
    ASSERT_EQ(Part("Preview").Children().size(), 20U);
    // The last preview mark shows where the grenade will be one second after the throw. It is read
    // now because the preview is hidden on release, and the real flight is held against it below.
    const Vec2 afterOneSecond = Part("Preview").Children().back()->Position();

    driver->Release();
    EXPECT_FALSE(Part("HeldGrenade").IsActive());
    EXPECT_FALSE(Part("Preview").IsActive());
    // The pointer was (3, 2) away from the hand; the throw goes out along (3, 4) at 18 / 8 = 2.25
    // times that, which is (6.75, 9) and well under the full speed of 18.
    EXPECT_THAT(shots.at(0)->Require<Rigidbody>().Velocity(), IsNear(Vec2(3, 4) * (18.0f / 8), 0.01f));
    Wait(1);
    EXPECT_THAT(shots[0]->Position(), IsNear(afterOneSecond, 0.2f));
    EXPECT_TRUE(Part("LastThrow").Children().front()->IsActive());
    EXPECT_THAT(figure->AnimationName(), StartsWith("gameroom_idle"));
}

TEST_F(AimingTest, AFullThrowCrossesALargeLevelAndAQuickTapDoesNotFreezeHim) {
    // The larger view puts the figure and the far target of the tap into one picture, as in a
    // large level.
    Camera::Main()->orthographicSize = 15.3f;
    Place("Thrower", -7.5f);
    Tap({8, 8});
    // The target is so far off that the speed stops at its upper limit.
    EXPECT_NEAR(glm::length(shots.at(0)->Require<Rigidbody>().Velocity()), 18, 0.01);
    Wait(1.3);
    EXPECT_GT(shots[0]->Position().x, 7);
    EXPECT_GT(shots[0]->Position().y, 0);
    // Pressing and letting go leaves the arm hardly any time to swing, and the figure must still
    // find its way back to idling with an empty hand.
    EXPECT_THAT(figure->AnimationName(), StartsWith("gameroom_idle"));
    EXPECT_FALSE(Part("HeldGrenade").IsActive());
}

}  // namespace
}  // namespace gridlash
