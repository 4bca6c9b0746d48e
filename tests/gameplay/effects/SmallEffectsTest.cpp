/*
 * Checks small visual and physical components one by one, each on objects spawned from JSON. The
 * tests let game time pass, send a message, call the component or tap the pitch, and then read the
 * outcome from colours, positions, rotations or counters. Expected values follow from the numbers
 * in the JSON, so the two have to be changed together.
 */
#include "engine/core/Asset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/core/GameActions.h"
#include "gameplay/effects/MakeMaterialCopy.h"
#include "gameplay/player/CharacterLifes.h"
#include "gameplay/player/InputAimer.h"
#include "gameplay/player/ThrowForceVariables.h"
#include "gameplay/ragdolls/HitEmmiter.h"
#include "support/PitchTest.h"

namespace gridlash {
namespace {

using SmallEffectsTest = PitchTest;

TEST_F(SmallEffectsTest, SpritesFadeAfterTheirDelayAndGo) {
    // The handle points at the child's renderer and turns empty when that is destroyed, which the
    // last check relies on.
    const Handle sprite = Spawn(R"({"components": {"SpriteDisapearer":
        {"spritesToDissapear": ["Stain"], "dissapearDelay": 1, "dissapearTime": 2}},
        "children": [{"name": "Stain", "components": {"SpriteRenderer": {}}}]})")
                              .GetInChildren<SpriteRenderer>();
    Wait(0.9);
    EXPECT_EQ(sprite->color.a, 1);
    Wait(1.6);
    // After 2.5 s, 1.5 s of the 2 s fade are over, which leaves a quarter of the alpha. The fade
    // ends at 3 s, so the sprite is gone at 3.1 s.
    EXPECT_NEAR(sprite->color.a, 0.25, 0.02);
    Wait(0.6);
    EXPECT_FALSE(sprite);
}

TEST_F(SmallEffectsTest, AnEmitterWalksRoundTheOutline) {
    const Object& spark = *Spawn(R"({"components": {"PolygonCollider": {"points": [[0, 0], [2, 0], [0, 2]]},
        "EmmiterFollower": {"Emmiter": "Spark", "EmmiterSpeed": 2}}, "children": [{"name": "Spark"}]})")
                               .FindChild("Spark");
    // These are the middles of the three sides and then the first one again, so the walk must
    // close the outline. The limit also says something about the speed: from (1, 0) round the
    // corner to (1, 1) is 2.41 units, which at 2 units a second would take 1.2 s, twice the time
    // allowed. At 2 sides a second it takes half a second.
    for (const Vec2 onTheWay : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0)}) {
        EXPECT_TRUE(driver->WaitFor([&] { return glm::distance(spark.Position(), onTheWay) < 0.1f; }, 0.6));
    }
}

TEST_F(SmallEffectsTest, AnAimPreviewBouncesOffAPrism) {
    Spawn(
        R"({"layer": "Sensor", "rotation": -45, "components": {"BoxCollider": {"size": [2, 0.02], "isTrigger": true}}})");
    Object& aimer = Spawn(R"({"at": [0, 5], "components": {"InputAimer": {"prismMask": ["Sensor"]}}})");
    aimer.Require<InputAimer>().SetAimTargetPosition({9, 9});
    // The beam falls straight down onto a thin box turned by -45 degrees, whose normal points to
    // (1, 1). The direction (0, -1) is reflected to (1, 0), so the line goes on to the right and
    // ends 30 units from the bounce.
    EXPECT_THAT(aimer.Require<LineRenderer>().points,
                testing::ElementsAre(Vec2(0, 5), IsNear(Vec2(0, 0), 0.05f), IsNear(Vec2(30, 0), 0.05f)));
}

TEST_F(SmallEffectsTest, AnArmSwingsBackUnlessAimingResumes) {
    Object& figure = Spawn(R"({"components": {"CharacterAnimations":
        {"armTransform": "Arm", "animationDelay": 0.5, "armReturnAnimationTime": 1}},
        "children": [{"name": "Arm", "rotation": 10}]})");
    Object& arm = *figure.FindChild("Arm");
    // The angle of 10 from the JSON remains the rest position. This only turns the arm away from
    // it, as aiming would.
    arm.SetRotation(90);
    // After the delay of 0.5 s, the first second leaves half of the return, so the arm is halfway
    // from 90 to 10, at 50. Aiming holds it there for 2 s. The last stop has time for the delay
    // and the whole return.
    const struct {
        const char* call;
        double seconds;
        float angle;
    } steps[] = {{"OnStopAiming", 1, 50}, {"OnAiming", 2, 50}, {"OnStopAiming", 2, 10}};
    for (const auto& [call, seconds, angle] : steps) {
        figure.Send(call);
        Wait(seconds);
        EXPECT_NEAR(arm.Rotation(), angle, 3) << call;
    }
}

TEST_F(SmallEffectsTest, ARefusedLossOfLifeDoesNotProlongTheGrace) {
    auto& lives = Spawn(R"({"components": {"CharacterLifes": {}}})").Require<CharacterLifes>();
    // The calls come at 0, 0.6, 1.2 and 1.8 s. The loss at 1.2 s counts because the grace runs
    // from the last one that counted, at 0 s. If the refusal at 0.6 s had started it again, this
    // call would be refused too.
    for (const bool counts : {true, false, true, false}) {
        EXPECT_EQ(lives.OnLifeLost(), counts);
        Wait(0.6);
    }
}

TEST_F(SmallEffectsTest, AMaterialCopyReachesItsGroupOnly) {
    Object& group = Spawn(R"({"components": {"MakeMaterialCopy":
        {"targetRenderers": ["Member"], "materialInstance": {"color": "#000000"}}}, "children": [
        {"name": "Member", "components": {"SpriteRenderer": {}}}, {"name": "Other", "components": {"SpriteRenderer": {}}}]})");
    Wait(0.05);
    // Changing the copy is enough: the member must show the new alpha without a further call, and
    // the renderer outside the group keeps its white.
    group.Require<MakeMaterialCopy>().MaterialInstance().color.a = 0.5f;
    Wait(0.05);
    EXPECT_EQ(group.FindChild("Member")->Require<SpriteRenderer>().material.color,
              Color::Black().WithAlpha(0.5f));
    EXPECT_EQ(group.FindChild("Other")->Require<SpriteRenderer>().material.color, Color::White());
}

TEST_F(SmallEffectsTest, AShotFlashesTheMuzzleAndASolidBoardReportsIt) {
    int boardHits = 0;
    GameActions::OnCoachBoardHit.Add({this, [&boardHits] { ++boardHits; }});
    Spawn(
        R"({"at": [2, -7], "components": {"BoxCollider": {"size": [0.4, 6]}, "EnemyCoachBoardHitDetector": {}}})");
    // The board's top edge is at -7 + 3 = -4, so the barrel starts a unit above it. No hit may
    // have been counted a second later, before any shot.
    Spawn(R"({"use": "Prefabs/Props/Barrel", "at": [2, -3]})");
    Spawn(R"({"use": "Prefabs/Player/Kicker", "at": [-4, -7]})");
    const auto& muzzle = Spawn(R"({"components": {"ParticleSystem": {"playOnEnable": false, "loop": true},
        "RocketFiredEffectController": {"muzzleParticleSystem": "."}}})")
                             .Require<ParticleSystem>();
    Wait(1);
    EXPECT_FALSE(muzzle.IsPlaying());
    EXPECT_EQ(boardHits, 0);

    // Aims at the upper part of the board, which reaches from -10 to -4. The particle system
    // loops, so the flash can still be seen 0.4 s later.
    Tap({2, -5.5f});
    Wait(0.4);
    EXPECT_TRUE(muzzle.IsPlaying());
    EXPECT_EQ(boardHits, 1);
}

TEST_F(SmallEffectsTest, AnimationEventsRunTheirOwnLists) {
    // The child starts inactive, so each message has to change its state, and a message that ran
    // the wrong list would leave it as it was.
    Object& relay =
        Spawn(R"json({"components": {"AnimationEvents": {"firstEvent": ["Mark:Object.SetActive(true)"],
        "secondEvent": ["Mark:Object.SetActive(false)"]}}, "children": [{"name": "Mark", "active": false}]})json");
    relay.Send("InvokeEvent");
    EXPECT_TRUE(relay.FindChild("Mark")->IsActive());
    relay.Send("InvokeSecondEvent");
    EXPECT_FALSE(relay.FindChild("Mark")->IsActive());
}

TEST_F(SmallEffectsTest, AHitEmitterCreatesItsEffectIfItHasOne) {
    // The first emitter has no prefab and must get through Emmit without creating anything. The
    // second makes the effect at the given point, turned by the given angle.
    for (const char* fields : {"{}", R"({"emmitPrefab": "Prefabs/Effects/Zap"})"}) {
        Spawn(fmt::format(R"({{"components": {{"HitEmmiter": {}}}}})", fields))
            .Require<HitEmmiter>()
            .Emmit({1, 2}, 30);
    }
    const Object* effect = Scene::FindNamed("Zap");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Position(), Vec2(1, 2));
    EXPECT_NEAR(effect->Rotation(), 30, 0.01);
}

TEST_F(SmallEffectsTest, DesignersNotesLoad) {
    // Nothing is read from these components: the test is that their field names and values are
    // accepted when the object is spawned.
    Spawn(
        R"({"components": {"BulletPath": {"HitsCount": 3, "RaycastMask": ["Default"]}, "ThrowTrajectory": {},
        "SpritesPivotAutomation": {}, "BoxGraphicDetails": {"details": [
            {"detailSprite": "Pictures/Props/Lamp", "detail": ".", "detailSetting": {"detailPlace": "Left"}}]}}})");

    AddAsset("Throws.json", R"({"throwForceForMediumLevelSize": 2, "throwForceForLargeLevelSize": 3})");
    const auto throws = Asset<ThrowForceVariables>::Load("Throws");
    // The JSON leaves out the force for small levels, so the default applies. 0.9375 is 15/16 and
    // exact in binary, which allows comparing with EXPECT_EQ.
    EXPECT_EQ(throws->GetForceForLevelSize(LevelSize::Small), 0.9375f);
    EXPECT_EQ(throws->GetForceForLevelSize(LevelSize::Medium), 2);
    EXPECT_EQ(throws->GetForceForLevelSize(LevelSize::Large), 3);
}

}  // namespace
}  // namespace gridlash
