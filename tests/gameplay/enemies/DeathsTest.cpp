/*
 * Knocks opponents out by ball, block, laser, grenade, fall and each other, and checks the cause
 * reported for each death. A test places figures, sends something at them and lets game time pass
 * before it reads the results. The fixture's `deaths` list grows in order of report, so its final
 * check covers the whole test.
 */
#include "gameplay/mechanisms/LaserEffector.h"
#include "gameplay/shots/Explodable.h"
#include "support/KnockOutTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum DeathCause;

class Deaths : public KnockOutTest {
protected:
    /// Sends a weightless block at the chest of a figure standing at `x`.
    void ThrowBlockAt(float x, float speed, std::string_view layer = "Default") {
        Spawn(fmt::format(R"({{"at": [{}, 1], "layer": "{}", "components": {{"BoxCollider": {{"size": 0.5}},
                               "Rigidbody": {{"gravityScale": 0, "velocity": [{}, 0]}}}}}})",
                          x - 1, layer, speed));
    }
};

TEST_F(Deaths, OneBallFliesOnThroughSeveralOpponents) {
    const int& headshots = Count(GameActions::OnEnemyHeadshot);
    Place("FieldPlayer", {-3, 0});
    Place("Medic", {0, 0});
    Place("Security", {4, 0});
    const Rigidbody& ball = Kick({-6, 1});
    Wait(0.5);

    EXPECT_THAT(deaths, ElementsAre(Bullet, Bullet, Bullet));
    EXPECT_EQ(ball.Velocity(), Vec2(25, 0));
    EXPECT_EQ(headshots, 0);
    EXPECT_EQ(JournalCount("sound snd_death_enemy_"), 2);
    EXPECT_EQ(JournalCount("sound snd_death_BIG_"), 1);
    EXPECT_EQ(JournalCount("haptic"), 3);
    // The medic is not a plain opponent, and does not count.
    Play("expect EnemiesShotWithOneBullet.oneShotKills 2");
}

TEST_F(Deaths, ABallToTheHeadIsAHeadshot) {
    const int& headshots = Count(GameActions::OnEnemyHeadshot);
    Place("FieldPlayer", {0, 0});
    Kick({-3, 2});
    // Both balls reach the head together, yet this counts as one headshot and one death.
    Kick({3, 2}, {-1, 0});
    Wait(0.3);
    EXPECT_EQ(headshots, 1);
    EXPECT_THAT(deaths, ElementsAre(Bullet));
}

TEST_F(Deaths, OnlyFastContactsWithHarmfulThingsKill) {
    // Speed 4 kills and 3.9 does not, so the limit itself is deadly; the last three rows are
    // spared by their layer alone.
    const struct {
        float speed;
        const char* layer;
        bool kills;
    } cases[] = {{3.9f, "Default", false},
                 {4, "Default", true},
                 {9, "Grenade", false},
                 {9, "Rocket", false},
                 {9, "Trampoline", false}};

    float x = -10;
    for (const auto& [speed, layer, kills] : cases) {
        x += 3.5f;
        const Handle<Object> target = &Place("FieldPlayer", {x, 0});
        Wait(1);
        ThrowBlockAt(x, speed, layer);
        Wait(0.3);
        // The handle turns false when its figure is destroyed.
        EXPECT_EQ(!target, kills) << layer << " at " << speed;
    }
    EXPECT_THAT(deaths, ElementsAre(OtherObject));
}

TEST_F(Deaths, ABodyDiesOnce) {
    const Object& victim = Place("FieldPlayer", {0, 0});
    victim.Require<LaserEffector>().OnLaserEnter(false);
    // No frame runs between the two hits, and the first settles the cause and leaves the only
    // ragdoll.
    victim.Require<Explodable>().OnExplosion({100, 0});
    Wait(0.1);
    EXPECT_THAT(deaths, ElementsAre(Laser));
    EXPECT_EQ(Scene::FindAll<Ragdoll2D>().size(), 1U);
}

TEST_F(Deaths, AGrenadeBlowsTheGoalkeeperAway) {
    Place("Goalkeeper", {0, 0});
    Template("Prefabs/Shots/Grenade").Create({.position = Vec2(-1.2f, 0.3f)});
    const Ragdoll2D& ragdoll = NextRagdoll();
    Wait(0.5);
    EXPECT_THAT(deaths, ElementsAre(Explosion));
    EXPECT_GT(ragdoll.Owner().Position().x, 1);
}

TEST_F(Deaths, AFlungRagdollTakesTheNextOpponentWithIt) {
    Place("FieldPlayer", {0, 0});
    // A ball alone does not kill a goalkeeper, who eats it; the flung body has to.
    Place("Goalkeeper", {1.6f, 0});
    Kick({-3, 1.2f});
    Wait(1);
    EXPECT_THAT(deaths, ElementsAre(Bullet, OtherEnemy));
}

TEST_F(Deaths, StandersAndRunnersDieOfALongFallButNotOfAShortOne) {
    // The top lies at 3 + 0.5 = 3.5, under two of the figures. The ledge ends at x = 5, so the
    // third drops 0.6 beside it and survives.
    const Handle<Object> ledge =
        &Spawn(R"({"at": [0, 3], "components": {"BoxCollider": {"size": [10, 1]}}})");
    Place("FieldPlayer", {-4, 3.5f});
    Place("Runner", {1, 3.5f});
    Place("FieldPlayer", {8, 0.6f});
    Wait(3);
    EXPECT_THAT(deaths, IsEmpty());

    ledge->Destroy();
    Wait(1.5);
    EXPECT_THAT(deaths, ElementsAre(OtherObject, OtherObject));
}

TEST_F(Deaths, FallingOutOfViewLeavesAFrozenRagdoll) {
    floor->Destroy();
    Place("FieldPlayer", {0, 0});
    const Object& ragdoll = NextRagdoll().Owner();
    // NextRagdoll runs the game until a ragdoll appears, so this is where the figure left the
    // view; an equal position a second later shows that it no longer falls.
    const Vec2 place = ragdoll.Position();
    Wait(1);
    EXPECT_THAT(deaths, ElementsAre(OutOfCamera));
    EXPECT_NEAR(place.y, -23.2f, 0.4f);
    EXPECT_EQ(ragdoll.Position(), place);
}

}  // namespace
}  // namespace gridlash
