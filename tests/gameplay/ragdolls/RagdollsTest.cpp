/*
 * Knocks figures out and follows the ragdolls they turn into: how they fall and settle, how medics
 * bring them back, when they freeze, and how wounds show on them. The fixture swaps a figure for
 * its ragdoll through the same entity calls in most tests, while some spawn the ragdoll prefab
 * directly to set its fields. Revivals are observed through the spawn event, whose names land in a
 * list shared by the test body. The waits let physics and medics act, so the timings are part of
 * what is checked.
 */
#include "engine/physics/HingeJoint.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/ragdolls/HealthPack.h"
#include "gameplay/ragdolls/WoundsManager.h"
#include "support/KnockOutTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ragdolls : public KnockOutTest {
protected:
    // Creates the ragdoll first, while the figure still stands in its pose, and only then reports
    // the death. The force is applied 1.2 above the figure's position. The returned reference
    // dangles once the ragdoll is destroyed or revived, so tests that outlive it hold a Handle
    // instead.
    static Ragdoll2D& KnockOut(const Object& figure, Vec2 force = Vec2(0)) {
        auto& entity = figure.Require<NPCEntity>();
        Ragdoll2D& ragdoll = *entity.CreateRagdoll(force, figure.Position() + Vec2(0, 1.2f));
        entity.OnDeadlyCollision(DeathCause::OtherObject);
        return ragdoll;
    }

    // Only spawns after this call are recorded, so tests call it after placing the figures whose
    // arrival should not count.
    void RecordSpawns() {
        GameActions::OnEnemySpawned.Add(
            {this, [this](EnemyController& enemy) { spawned.push_back(enemy.Owner().Name()); }});
    }

    std::vector<std::string> spawned;
};

TEST_F(Ragdolls, StartInTheFiguresPoseThenComeToRestInOnePiece) {
    for (const char* kind : {"FieldPlayer", "Runner", "Goalkeeper", "Coach", "Medic", "Security"}) {
        for (const int facing : {1, -1}) {
            SCOPED_TRACE(fmt::format("{} {}", kind, facing));
            const Object& figure = Place(kind, {-3, 0}, fmt::format(R"("scale": [{}, 1])", facing));
            Wait(0.2);
            Object& ragdoll = KnockOut(figure, {160, 20}).Owner();
            // One limb from the far side and one from the near side are compared before a frame
            // runs, so falling cannot yet have moved them. The mirrored facing goes through the
            // same check.
            for (const char* limb : {"ForearmFar", "ShinNear"}) {
                EXPECT_LT(glm::distance(ragdoll.FindDescendant(limb)->Position(),
                                        figure.FindDescendant(limb)->Position()),
                          0.15f)
                    << limb;
            }

            Wait(6);
            // The figure stood at x -3 and was pushed to the right, so it may end at most half a
            // unit behind its start.
            EXPECT_GT(ragdoll.Position().x, -3.5f);
            EXPECT_NEAR(ragdoll.Position().y, 0.5f, 0.35f);
            for (const Rigidbody* bone : ragdoll.GetAllInChildren<Rigidbody>()) {
                EXPECT_LT(glm::length(bone->Velocity()), 0.05f) << bone->Owner().Name();
            }
            const Object& shin = *ragdoll.FindDescendant("ShinFar");
            // The shin's distance from its parent shows that the joint still holds after the fall.
            EXPECT_NEAR(glm::length(shin.LocalPosition()), 0.32f, 0.02f);
            // The remainder brings the angle into -180 to 180, so 350 reads as -10 and passes,
            // whereas the raw value would fail the upper bound.
            EXPECT_THAT(std::remainder(shin.LocalRotation(), 360),
                        testing::AllOf(testing::Gt(-30), testing::Lt(115)));
            ragdoll.Destroy();
            driver->RunFrames(1);
        }
    }
}

TEST_F(Ragdolls, EveryBoneTakesTheWholeImpulse) {
    const Ragdoll2D& ragdoll = KnockOut(Place("FieldPlayer", {0, 3}), {50, 0});
    // An impulse of 50 gives a speed of 2 to a mass of 25. Were it shared out among the bones,
    // each would be slower.
    for (const Rigidbody* bone : ragdoll.Owner().GetAllInChildren<Rigidbody>())
        EXPECT_FLOAT_EQ(bone->Velocity().x, 2);
}

TEST_F(Ragdolls, AMedicBringsTheFallenBackInOrderAsTheyFirstStood) {
    Place("Medic", {7, 0});
    const Object& first = Place("Security", {-5, 0}, R"("scale": [-1, 1])");
    const Object& second = Place("FieldPlayer", {0, 0});
    RecordSpawns();
    const Handle<Ragdoll2D> firstRagdoll = &KnockOut(first, {100, 0});
    const Handle<Ragdoll2D> secondRagdoll = &KnockOut(second, {100, 0});

    // Bodies are taken in the order in which they fell: the first is already rising while the
    // second still waits.
    ASSERT_TRUE(driver->WaitFor([&] { return firstRagdoll->IsReviving(); }, 3));
    EXPECT_FALSE(secondRagdoll->IsReviving());
    Wait(6);
    // The order is left open because a revival lasts as long as its distance demands, so the one
    // begun first need not end first.
    EXPECT_THAT(spawned, testing::UnorderedElementsAre("Security", "FieldPlayer"));
    EXPECT_FALSE(Scene::Find<Ragdoll2D>());
    EXPECT_FALSE(Scene::FindNamed("ReviveGlow"));

    // The figure is looked up anew, since the revived one is another object; it must have the
    // place and the mirrored scale of the one knocked out.
    const Object& revived = *Scene::FindNamed("Security");
    EXPECT_LT(glm::distance(revived.Position(), Vec2(-5, 0)), 0.03f);
    EXPECT_EQ(revived.LocalScale(), Vec2(-1, 1));
    EXPECT_EQ(deaths.size(), 2U);
}

// Three medics at different distances share one patient. A single spawn and no pack left over show
// that they do not each revive it.
TEST_F(Ragdolls, SeveralMedicsReviveOnce) {
    for (const float x : {2.0f, -4.0f, 11.0f}) Place("Medic", {x, 0});
    const Object& patient = Place("FieldPlayer", {0, 0});
    RecordSpawns();
    KnockOut(patient);
    Wait(6);
    EXPECT_THAT(spawned, ElementsAre("FieldPlayer"));
    EXPECT_FALSE(Scene::Find<HealthPack>());
}

// The bodies fall in the order in which the medic would treat them. One vanishes before a pack
// exists and the next while a pack is in the air, which must then go within 0.1 s. The third must
// still be revived.
TEST_F(Ragdolls, AMedicCopesWithRagdollsThatVanish) {
    Place("Medic", {7, 0});
    Ragdoll2D& beforeTheThrow = KnockOut(Place("Coach", {-6, 0}));
    Ragdoll2D& duringTheFlight = KnockOut(Place("Security", {-3, 0}));
    KnockOut(Place("FieldPlayer", {0, 0}));
    RecordSpawns();
    Wait(0.3);
    beforeTheThrow.Owner().Destroy();
    Play("until HealthPack 1");
    duringTheFlight.Owner().Destroy();
    Play("gone HealthPack 0.1");
    Wait(5);
    EXPECT_THAT(spawned, ElementsAre("FieldPlayer"));
}

TEST_F(Ragdolls, AWinCallsOffTheRevivalsUnderWayAndAllLaterOnes) {
    Place("Medic", {7, 0});
    const Handle<Ragdoll2D> floating = &KnockOut(Place("Security", {-5, 0}), {100, 0});
    KnockOut(Place("FieldPlayer", {0, 0}));
    RecordSpawns();
    // Both stages have to be under way at once: one body already rising and a pack flying to the
    // other.
    ASSERT_TRUE(driver->WaitFor([&] { return floating->IsReviving() && Scene::Find<HealthPack>(); }, 6));

    GameActions::OnLevelWon();
    KnockOut(Place("Coach", {3, 0}));
    // Placing the coach may itself be heard as a spawn, so the list is emptied before the wait.
    spawned.clear();
    Wait(8);
    EXPECT_THAT(spawned, IsEmpty());
    EXPECT_FALSE(Scene::Find<HealthPack>());
    EXPECT_FALSE(Scene::FindNamed("ReviveGlow"));
    ASSERT_TRUE(floating);
    EXPECT_FALSE(floating->IsReviving());
    // The body that was rising must have dropped back to the ground and not hang where the win
    // caught it.
    EXPECT_LT(floating->Owner().Position().y, 1);
}

TEST_F(Ragdolls, RevivalTakesDistanceOverSpeedAndNoTimeForNoDistance) {
    RecordSpawns();
    const auto reviveFrom = [this](Vec2 alive, float x) {
        auto& ragdoll =
            Spawn(fmt::format(
                      R"({{"use": "Prefabs/Ragdolls/FieldPlayer", "at": [{}, 0.5], "reviveSpeed": 0.5}})", x))
                .Require<Ragdoll2D>();
        // The start pose is the goal of the revival, so it is set before Revive. With a
        // reviveSpeed of 0.5, a body 3 units to the side needs about 6 s, which falls between the
        // checks at 5.9 and 6.1 s.
        ragdoll.SetStartTRS(alive, 0, Vec2(1));
        ragdoll.EnableRagdoll();
        ragdoll.Revive();
    };
    reviveFrom({-5, 0}, -5);
    reviveFrom({0, 0}, 3);
    Wait(5.9);
    EXPECT_EQ(spawned.size(), 1U);
    Wait(0.2);
    EXPECT_EQ(spawned.size(), 2U);
}

TEST_F(Ragdolls, FreezeFarOutOfViewUntilRevived) {
    Ragdoll2D& ragdoll = KnockOut(Place("FieldPlayer", {8, 0}), {600, 200});
    RecordSpawns();
    Wait(2);
    const Vec2 frozenAt = ragdoll.Owner().Position();
    EXPECT_NEAR(frozenAt.x, 13.75f, 0.3f);
    Wait(1);
    // Exact equality is meant: a body that is merely slow would still drift within a second.
    EXPECT_EQ(ragdoll.Owner().Position(), frozenAt);

    ragdoll.Revive();
    Wait(6);
    EXPECT_THAT(spawned, ElementsAre("FieldPlayer"));
}

TEST_F(Ragdolls, DisablingPutsTheLimbsBackAndTakesTheHingesOut) {
    Object& ragdoll =
        Spawn(R"({"use": "Prefabs/Ragdolls/FieldPlayer", "at": [0, 3], "enableOnStart": true})");
    const Object& head = *ragdoll.FindDescendant("Head");
    const Vec2 start = head.Position();
    Wait(1);
    // The head must first have fallen well below its start above y 3, or its return would prove
    // nothing.
    EXPECT_LT(head.Position().y, 2);

    ragdoll.Require<Ragdoll2D>().DisableRagdoll();
    Wait(1);
    EXPECT_LT(glm::distance(head.Position(), start), 0.01f);
    EXPECT_FALSE(ragdoll.GetInChildren<HingeJoint>());
}

TEST_F(Ragdolls, ASpotShowsOneWoundEver) {
    const Object& ragdoll =
        Spawn(R"({"use": "Prefabs/Ragdolls/FieldPlayer", "at": [0, 3], "gravityScale": 0})");
    auto& wounds = ragdoll.Require<WoundsManager>();
    // Sends a ball at head height and counts the sprites under the head's wound node. Without
    // gravity the ragdoll stays in the ball's path between calls.
    const auto woundsAfterABall = [&] {
        Kick({-3, 3.9f});
        Wait(0.3);
        return ragdoll.FindDescendant("HeadWound")->GetAllInChildren<SpriteRenderer>().size();
    };
    wounds.SetReactionOnBullet(false);
    EXPECT_EQ(woundsAfterABall(), 0U);
    wounds.SetReactionOnBullet(true);
    // Five hits on the same spot must leave the count at one.
    for (int ball = 0; ball < 5; ++ball) EXPECT_EQ(woundsAfterABall(), 1U);
    wounds.DisableWounds();
    EXPECT_EQ(woundsAfterABall(), 0U);
}

TEST_F(Ragdolls, PreloadedCopiesHangStillAndAttractNoMedic) {
    Place("Medic", {0, 0});
    Template("Prefabs/Enemies/Parts/Wardrobe").Create();
    Wait(1);
    EXPECT_FALSE(Scene::Find<HealthPack>());
    EXPECT_EQ(Scene::FindAll<Ragdoll2D>().size(), 7U);
    // A local position of zero after a second means that none of the copies has begun to fall.
    for (const Ragdoll2D* copy : Scene::FindAll<Ragdoll2D>())
        EXPECT_EQ(copy->Owner().LocalPosition(), Vec2(0));
}

}  // namespace
}  // namespace gridlash
