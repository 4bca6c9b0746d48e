/*
 * Checks what sets the kinds of figures apart: idle animations, kit, running, and their own
 * answers to a ball, be it a costume, a meal, a board or a hostage's death. The ball tests kick at
 * one placed figure and compare event counters, the ball's velocity and the `deaths` list.
 * Counters from Count are references that go on rising, so they are compared with running totals.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/EnemiesSkinsSetter.h"
#include "support/KnockOutTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Kinds = KnockOutTest;

constexpr const char* standingKinds[] = {"FieldPlayer", "Goalkeeper", "Coach",  "Mascot",
                                         "Medic",       "Security",   "Referee"};

std::string HeadPicture(const Object& figure) {
    return figure.FindDescendant("Head")->Require<SpriteRenderer>().sprite.Path();
}

TEST_F(Kinds, EverybodyKeepsHisPlaceThroughAllHisIdleAnimations) {
    std::vector<std::pair<Handle<Object>, float>> figures;
    float x = -9;
    for (const char* kind : standingKinds) {
        x += 2.2f;
        // The names keep the figures apart in `played`, whose entries are name plus state: seven
        // figures with four states each make 28.
        figures.emplace_back(&Place(kind, {x, 0}), x).first->SetName(kind);
    }
    std::set<std::string> played;
    for (int frame = 0; frame < 60 * Driver::framesPerSecond; ++frame) {
        driver->RunFrames(1);
        for (const auto& [figure, place] : figures)
            played.insert(figure->Name() + figure->Require<Animator>().CurrentState());
    }
    constexpr std::size_t statesEach = 4;
    EXPECT_EQ(played.size(), figures.size() * statesEach);
    // Positions are compared only after the full minute, so drift that adds up over the animations
    // would show.
    for (const auto& [figure, place] : figures) {
        EXPECT_LT(glm::distance(figure->Position(), Vec2(place, 0)), 0.03f) << figure->Name();
    }
}

TEST_F(Kinds, FiguresAndRagdollsWearTheKitOfTheirWorld) {
    auto& setter = Template("Prefabs/Enemies/Parts/Wardrobe").Create<EnemiesSkinsSetter>();
    Handle<Object> ragdoll;
    // Filled while OnLaserEnter runs, since the ragdoll is read below with no frame in between.
    GameActions::OnRagdollCreated.Add({this, [&](Ragdoll2D& created) { ragdoll = &created.Owner(); }});

    for (const auto& [worldId, folder] :
         {std::pair{1, "TrainingGround"}, {2, "StreetCage"}, {3, "Beach"}, {4, "Stadium"}, {9, "Stadium"}}) {
        // The list jumps from 4 to 9: an id past the first four has to end up with the Stadium kit
        // too.
        setter.currentWorldId = worldId;
        for (const char* kind :
             {"FieldPlayer", "Runner", "Goalkeeper", "Coach", "Mascot", "Medic", "Security"}) {
            const Object& figure = Place(kind, {0, 0});
            driver->RunFrames(1);
            EXPECT_THAT(HeadPicture(figure), HasSubstr(folder)) << kind;
            figure.Require<NPCEntity>().OnLaserEnter();
            EXPECT_THAT(HeadPicture(*ragdoll), HasSubstr(folder)) << kind;
            ragdoll->Destroy();
            driver->RunFrames(1);
        }
    }
}

TEST_F(Kinds, TheRunnerPacesBetweenHisEndsFacingTheWayHeRuns) {
    const Object& runner = Place(
        "Runner", {-2, 0}, R"("runDistance": 4, "startPercent": 0.75, "startMoveDirection": "Backwards")");
    // Three quarters of the run from -2 to 2: -2 + 0.75 * 4 = 1.
    EXPECT_EQ(runner.Position().x, 1);

    // Zero lies inside his run, so starting the box there does not widen it.
    Rect covered{Vec2(0), Vec2(0)};
    for (int frame = 0; frame < 20 * Driver::framesPerSecond; ++frame) {
        driver->RunFrames(1);
        covered = {glm::min(covered.min, runner.Position()), glm::max(covered.max, runner.Position())};
        // Around the turns the speed drops to 1 or less and the facing is not checked. The
        // mirrored body is the one that faces right.
        if (const float speed = runner.Require<Rigidbody>().Velocity().x; glm::abs(speed) > 1) {
            ASSERT_EQ(runner.FindDescendant("Body")->WorldMatrix().IsMirrored(), speed > 0) << frame;
        }
    }
    EXPECT_NEAR(covered.min.x, -2, 0.2f);
    EXPECT_NEAR(covered.max.x, 2, 0.2f);

    // The ball flies 25 * 0.4 = 10 units, from -4 to 6, and so crosses his whole run wherever he
    // is.
    Kick({-4, 1});
    Wait(0.4);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Bullet));
}

TEST_F(Kinds, TheMascotsCostumeTurnsTheFirstBallFromAnySide) {
    const int& undressed = Count(GameActions::OnArmoredGuyUndressed);
    int shots = 0;
    for (float angle = 0; angle <= 180; angle += 12) {
        const Handle<Object> mascot = &Place("Mascot", {0, 0});
        const Vec2 direction = -DirectionOf(angle);
        // The distance varies too, so that balls arrive at every point of a step.
        const Rigidbody& ball = Kick(Vec2(0, 1.9f) - direction * (3 + angle / 100), direction);
        ASSERT_TRUE(driver->WaitFor([&] { return undressed > shots; }, 0.3)) << angle;
        ++shots;
        EXPECT_NEAR(glm::abs(ball.Velocity().x), 25 * glm::abs(direction.x), 0.01f);
        // At 84 degrees, reversing x alone changes the velocity by only 2 * 25 * 0.105 = 5.2, so
        // the vertical part has to turn as well.
        EXPECT_GT(glm::distance(ball.Velocity(), direction * 25.0f), 10) << angle;
        Wait(0.15);
        ASSERT_THAT(deaths, IsEmpty()) << angle;
        ball.Owner().Destroy();
        mascot->Destroy();
        Wait(0.1);
    }
}

TEST_F(Kinds, TheSameBallMayComeBackForTheManInsideTheMascot) {
    // Its right face is at x = -3.5, just behind the ball, and sends it back for a second hit
    // after the costume has turned the first.
    Spawn(R"({"at": [-4, 2], "components": {"BoxCollider": {"size": [1, 4]}}})");
    Place("Mascot", {0, 0});
    Kick({-3, 1});
    Wait(0.6);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Bullet));
    EXPECT_EQ(JournalCount("sound snd_suit_takedown"), 1);
}

TEST_F(Kinds, AMascotKilledInCostumeShedsIt) {
    const Object& mascot = Place("Mascot", {0, 0});
    Wait(0.1);
    mascot.Require<NPCEntity>().OnExplosion({50, 0});
    Wait(0.3);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Explosion));
    ASSERT_TRUE(Scene::FindNamed("CostumeHead"));
    EXPECT_GT(Scene::FindNamed("CostumeHead")->Position().y, 2);
}

TEST_F(Kinds, TheGoalkeeperEatsEveryBallButChewsOneAtATime) {
    const int& meals = Count(GameActions::OnGoalkeeperEatBall);
    const Object& keeper = Place("Goalkeeper", {0, 0});
    // The second ball arrives while the first is being chewed: it disappears, but adds no meal and
    // does not turn him. After a pause of 1.5 seconds the third counts, and he turns left to it.
    const struct {
        float side;
        int meals;
        bool facesRight;
        double pause;
    } shots[] = {{1, 1, true, 0}, {-1, 1, true, 1.5}, {-1, 2, false, 0}};

    for (const auto& shot : shots) {
        Kick({3 * shot.side, 1}, {-shot.side, 0});
        Wait(0.2);
        EXPECT_EQ(BallBehaviour::BULLETS_EXISTS, 0);
        EXPECT_EQ(meals, shot.meals);
        EXPECT_EQ(keeper.WorldMatrix().IsMirrored(), shot.facesRight);
        Wait(shot.pause);
    }
    EXPECT_THAT(deaths, IsEmpty());
}

TEST_F(Kinds, TheCoachsBoardGuardsHisFrontOnly) {
    const int& boardHits = Count(GameActions::OnCoachBoardHit);
    Place("Coach", {0, 0});
    for (int shot = 1; shot <= 10; ++shot) {
        const auto phase = static_cast<float>(shot);
        const Rigidbody& ball = Kick({-3 - phase * 0.05f, 0.2f + phase * 0.23f});
        Wait(0.2);
        ASSERT_EQ(ball.Velocity(), Vec2(-25, 0));
        ASSERT_EQ(boardHits, shot);
    }
    EXPECT_THAT(deaths, IsEmpty());

    const Rigidbody& ball = Kick({3, 1}, {-1, 0});
    Wait(0.25);
    EXPECT_THAT(deaths, ElementsAre(DeathCause::Bullet));
    // From behind, the same velocity means that the ball flew on unturned.
    EXPECT_EQ(ball.Velocity(), Vec2(-25, 0));
}

TEST_F(Kinds, TheRefereeStopsTheBallAndIsNotSeenTwice) {
    int hostageDeaths = 0;
    GameActions::OnHostageDie.Register({this, [&] { ++hostageDeaths; }});
    const int& ballHits = Count(GameActions::OnJudgeHitWithBall);
    const Handle<Object> referee = &Place("Referee", {0, 0});
    Kick({-3, 1});
    NextRagdoll();
    EXPECT_FALSE(referee->FindDescendant("Body")->IsActive());
    EXPECT_EQ(BallBehaviour::BULLETS_EXISTS, 0);

    // He is already down: neither the ball nor the explosion may raise a counter again, though his
    // object remains.
    Kick({-3, 1});
    referee->Require<NPCEntity>().OnExplosion({50, 0});
    Wait(1);
    EXPECT_TRUE(referee);
    EXPECT_EQ(hostageDeaths, 1);

    const Handle<Object> fallen = &Place("Referee", {-6, 4});
    // The fall, unlike the ball, removes the object itself. Both deaths are reported as a
    // hostage's, so `deaths` stays empty.
    Wait(1.5);
    EXPECT_FALSE(fallen);
    EXPECT_EQ(hostageDeaths, 2);
    EXPECT_EQ(ballHits, 1);
    EXPECT_THAT(deaths, IsEmpty());
}

}  // namespace
}  // namespace gridlash
