/*
 * Shoots balls at goals and drones and checks what counts as a hit, how the target reacts and
 * which sounds play. GoalTest counts goals from its constructor on, and Scores turns one shot into
 * a yes or no by comparing that count before and after. Kick takes the point to aim at, not a
 * direction.
 */
#include "frame/audio/AudioController.h"
#include "gameplay/goals/BallTarget.h"
#include "gameplay/goals/BalloonBehaviour.h"
#include "support/PropTest.h"

namespace gridlash {
namespace {

class GoalTest : public PropTest {
protected:
    GoalTest() { Count(GameActions::OnBallHitTarget, goals); }

    /// Whether one ball scores in a fresh goal that stands in the middle.
    bool Scores(Vec2 from, Vec2 towards, float facing = 1) {
        // A `facing` of -1 mirrors the goal and, below, both ends of the shot, so callers give
        // coordinates for a goal open to the left.
        const Handle<Object> gate = Place("Goal", {0, 0}, fmt::format(R"("scale": [{}, 1])", facing));
        const int before = goals;
        const Handle<BallBehaviour> ball = Kick(from * Vec2(facing, 1), towards * Vec2(facing, 1));
        Wait(1);
        if (ball) ball->DestroyBall();
        gate->Destroy();
        Wait(0.05);
        // Exactly one more: a ball counted twice is a failure too.
        return goals == before + 1;
    }

    static float NetAlpha(const Object& gate) { return gate.GetInChildren<SpriteShape>()->material.color.a; }

    int goals = 0;
};

TEST_F(GoalTest, EveryBallIntoTheMouthScores) {
    for (const float facing : {1.0f, -1.0f}) {
        for (const float height : {0.32f, 0.9f, 1.5f, 2.0f, 2.4f}) {
            for (const float angle : {-55.0f, -40.0f, -20.0f, 0.0f, 15.0f, 40.0f}) {
                const Vec2 mouth{-1.1f, height};
                const Vec2 from = mouth - DirectionOf(angle) * 2.3f;
                // Shots that would start too low are left out: at height 0.9 and 15 degrees, 0.9 -
                // 2.3 * 0.26 = 0.30.
                if (from.y < 0.31f) continue;
                EXPECT_TRUE(Scores(from, mouth, facing)) << height << " high at " << angle << " degrees";
            }
        }
    }
}

TEST_F(GoalTest, ABallFromBehindOrAboveDoesNotScore) {
    EXPECT_FALSE(Scores({5, 1.5f}, {0, 1.5f}));
    EXPECT_FALSE(Scores({4, 3}, {1, 0.3f}));
    EXPECT_FALSE(Scores({0, 7}, {0, 0}));
    EXPECT_FALSE(Scores({-4, 6}, {-0.8f, 3.2f}));
    EXPECT_EQ(Heard("snd_goal"), 0);
}

TEST_F(GoalTest, HoldsTheBallSwingsAndFades) {
    const Handle<Object> gate = Place("Goal", {0, 0});
    const Handle<Object> mirrored = Place("Goal", {-8, 0}, R"("scale": [-1, 1])");
    const Handle<BallBehaviour> ball = Kick({-3, 1.5f}, {0, 1.5f});
    Kick({-5, 1.5f}, {-8, 1.5f});
    Wait(0.3);
    const Vec2 held = ball->Owner().Position();
    Wait(0.1);
    EXPECT_EQ(ball->Owner().Position(), held);
    EXPECT_LT(gate->Rotation(), -5);
    EXPECT_GT(mirrored->Rotation(), 5);
    EXPECT_EQ(Heard("snd_goal"), 2);

    Wait(1.5);
    EXPECT_FALSE(ball);
    EXPECT_NEAR(gate->Rotation(), 0, 0.01);
    EXPECT_EQ(NetAlpha(*gate), 0);

    // A faded goal no longer catches: the ball flies past and the count stays at two.
    const Handle<BallBehaviour> late = Kick({-3, 1.5f}, {0, 1.5f});
    Wait(0.3);
    EXPECT_GT(late->Owner().Position().x, 3);
    EXPECT_EQ(goals, 2);
}

TEST_F(GoalTest, FadesEvenWhenItsBallIsDestroyedMidway) {
    const Handle<Object> gate = Place("Goal", {0, 0});
    const Handle<BallBehaviour> ball = Kick({-3, 1.5f}, {0, 1.5f});
    Wait(0.3);
    // Without this the ball might be destroyed before the catch, and the fade would prove nothing
    // about a lost one.
    ASSERT_TRUE(ball->catched);
    ball->DestroyBall();
    Wait(1.5);
    EXPECT_EQ(NetAlpha(*gate), 0);
}

TEST_F(GoalTest, ItsEffectStaysInsideTheView) {
    const Vec2 spot = Place("Goal", {-20, 20})->Require<EffectsSpawner>().PositionInRange();
    const Vec2 half = Camera::Main()->HalfSize();
    // The goal stands outside the view, and the spot is pulled in to 2.5 from the left edge and 2
    // from the top.
    EXPECT_EQ(spot, Vec2(2.5f - half.x, half.y - 2));
}

using DroneTest = PropTest;

TEST_F(DroneTest, SurvivesAWallButNotTheBallAndHumsUntilTheLastIsGone) {
    int destroyed = 0;
    Count(GameActions::OnDroneDestroyed, destroyed);
    Place("Wall", {0, 7});
    const Handle<Object> rising = Place("Drone", {0, 5}, R"("velocity": [0, 1])");
    const Handle<Object> hovering = Place("Drone", {4, 3});
    Wait(3);
    // Unhindered it would be at 5 + 3 * 1 = 8; the wall holds it just below.
    EXPECT_NEAR(rising->Position().y, 6.4, 0.05);
    EXPECT_EQ(hovering->Position(), Vec2(4, 3));

    Kick({2, 3}, {4, 3});
    Kick({6, 3}, {4, 3});
    Wait(0.2);
    EXPECT_FALSE(hovering);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Heard("snd_drone_shot"), 1);
    EXPECT_TRUE(AudioController::instance()->IsPlaying("snd_drone_loop"));

    rising->Require<BalloonBehaviour>().DestroyBalloon();
    // No frame passes after the last drone goes, so the hum has to stop within DestroyBalloon.
    EXPECT_FALSE(AudioController::instance()->IsPlaying("snd_drone_loop"));
}

}  // namespace
}  // namespace gridlash
