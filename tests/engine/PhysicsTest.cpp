/*
 * Runs small physics scenes for a set time and compares where bodies end up and which callbacks
 * they received. Objects are spawned from JSON, and a Feeler added to one of them records its
 * contacts and trigger entries. Bodies need Wait or RunFrames to move, whereas queries such as
 * Raycast must answer for the current layout without a step in between. Expected values follow
 * from the sizes and speeds in the JSON, so changing one means working out the other again.
 */
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

/// Notes what its object touches.
struct Feeler : Component {
    // Everything is noted before onTouch runs, because that callback may destroy the very object
    // this belongs to. Normal and velocity are those of the latest contact, while the names pile
    // up.
    void OnContactBegin(const Contact& contact) override {
        begins.push_back(contact.other.Owner().Name());
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
        onTouch();
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerEnter(Collider& other) override { entries.push_back(other.Owner().Name()); }

    std::vector<std::string> begins;
    std::vector<std::string> entries;
    int stays = 0;
    Vec2 normal{0};
    Vec2 relativeVelocity{0};
    Callback<> onTouch;
};

class PhysicsTest : public SceneTest {
protected:
    // Without gravity or friction and with full bounciness, the ball keeps its speed through a
    // bounce, which lets tests compare velocities to within 0.001.
    Object& Ball(Vec2 at, Vec2 velocity) {
        Object& ball = Spawn(R"({"name": "Ball", "layer": "Bullet", "components": {
            "Rigidbody": {"gravityScale": 0, "bullet": true},
            "CircleCollider": {"radius": 0.3, "material": {"friction": 0, "bounciness": 1, "bounceThreshold": 0}}}})");
        ball.SetPosition(at);
        ball.Require<Rigidbody>().SetVelocity(velocity);
        return ball;
    }

    // One unit thick and centred at -0.5, so its top lies at y = 0.
    Object& Floor() {
        return Spawn(
            R"({"name": "Floor", "at": [0, -0.5], "components": {"BoxCollider": {"size": [200, 1]}}})");
    }
    // The box is one unit high, so at 0.52 it starts 0.02 above the floor and settles almost at
    // once.
    Object& Crate() {
        return Spawn(
            R"({"name": "Crate", "at": [0, 0.52], "components": {"Rigidbody": {}, "BoxCollider": {}}})");
    }
};

using testing::ElementsAre;

TEST_F(PhysicsTest, AFastBallBouncesExactlyAtAnyAngleAndHearsOfItOnce) {
    Floor();
    for (const float angle : {-1.0f, -30.0f, -90.0f, -137.0f}) {
        // At -1 degree the ball sinks at only about 0.44 a second. It starts with a gap of 0.3
        // under it and lands after some 0.7 seconds, still inside the one second waited.
        const Vec2 incoming = DirectionOf(angle) * 25.0f;
        Object& ball = Ball({0, 0.6f}, incoming);
        const auto& feeler = ball.Add<Feeler>();
        Wait(1);
        EXPECT_LT(glm::distance(ball.Require<Rigidbody>().Velocity(), incoming * Vec2(1, -1)), 0.001f)
            << angle;
        EXPECT_THAT(feeler.begins, ElementsAre("Floor"));
        EXPECT_NEAR(feeler.normal.y, 1, 0.001f);
        // The velocity is that of the other side relative to the ball, taken before the bounce.
        // The floor stands still, so it is the incoming velocity reversed.
        EXPECT_LT(glm::distance(feeler.relativeVelocity, -incoming), 0.001f);
        ball.Destroy();
    }
}

TEST_F(PhysicsTest, ABoxThatBreaksOnTouchStillBouncesTheBall) {
    Object& box = Spawn(R"({"name": "Box", "at": [3, 0], "components": {"BoxCollider": {}}})");
    // The box is marked for destruction in the middle of the contact, and the ball must still get
    // its full bounce from it.
    box.Add<Feeler>().onTouch = {&box, &Object::Destroy};
    Object& ball = Ball({0, 0}, {25, 0});
    const auto& feeler = ball.Add<Feeler>();
    Wait(0.5);
    EXPECT_EQ(Scene::FindNamed("Box"), nullptr);
    EXPECT_THAT(feeler.begins, ElementsAre("Box"));
    EXPECT_NEAR(ball.Require<Rigidbody>().Velocity().x, -25, 0.001f);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsFloorIsSwitchedOffOrMovedAway) {
    Object& floor = Floor();
    Object& crate = Crate();
    const auto& feeler = crate.Add<Feeler>();
    // Long enough for the crate to come to rest and fall asleep, so that the changes to the floor
    // have to wake it.
    Wait(2);
    EXPECT_THAT(feeler.begins, ElementsAre("Floor"));
    EXPECT_GT(feeler.stays, 5);

    // The floor's top is now at -3, and the crate's centre comes to rest half a unit above that.
    floor.SetPosition({0, -3.5f});
    Wait(3);
    EXPECT_NEAR(crate.Position().y, -2.5f, 0.03f);
    floor.Require<Collider>().SetEnabled(false);
    Wait(1);
    EXPECT_LT(crate.Position().y, -6);
}

TEST_F(PhysicsTest, AConcaveTriggerReportsEachVisitOnceToBothSidesAndToTheBody) {
    // The outline is a U with walls one unit thick and a hollow between x -1 and 1 above y -1. The
    // foot crosses the solid base at y -1.5 from side to side, which must count as one visit
    // however the shape is divided up.
    auto& cup = Spawn(R"({"name": "Cup", "components": {"PolygonCollider": {"isTrigger": true,
        "points": [[-2, 2], [-1, 2], [-1, -1], [1, -1], [1, 2], [2, 2], [2, -2], [-2, -2]]}}})")
                    .Add<Feeler>();
    Object& walker =
        Spawn(R"({"at": [-5, -1.5], "components": {"Rigidbody": {"type": "Kinematic", "velocity": [5, 0]}},
        "children": [{"name": "Foot", "components": {"CircleCollider": {"radius": 0.2}}}]})");
    const auto& body = walker.Add<Feeler>();
    // Falls 5 units in the 2 seconds and stops short of the base, with its lower edge at -0.3.
    Ball({0, 5}, {0, -2.5f});  // Ends up in the hollow without touching.
    Wait(2);
    EXPECT_THAT(cup.entries, ElementsAre("Foot"));
    EXPECT_THAT(body.entries, ElementsAre("Cup"));
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPassThrough) {
    Floor().SetLayer(Layers::Require("Player"));
    const Object& ball = Ball({0, 1}, {0, -25});
    Wait(0.5);
    // Unhindered, the ball gets to 1 - 25 * 0.5 = -11.5.
    EXPECT_LT(ball.Position().y, -5);
}

TEST_F(PhysicsTest, ShapesWithoutAreaAreSimplyAbsent) {
    // A template may not have them, but code may shrink a shape to nothing.
    Object& body = Spawn(R"({"components": {"Rigidbody": {"mass": 0}}, "children": [
        {"name": "Flat", "components": {"BoxCollider": {}}},
        {"name": "Shrunk", "components": {"BoxCollider": {}, "CircleCollider": {}}},
        {"components": {"PolygonCollider": {"points": [[0, 0], [1, 1], [2, 2]]}, "PolygonCollider#empty": {}}}]})");
    // Covers each way to lose the area: a width of zero, a scale of zero, points on one line and
    // no points at all. The body is left with no mass and no shape, and the wait at the end steps
    // the world with it.
    body.FindChild("Flat")->Require<BoxCollider>().SetSize({0, 3});
    body.FindChild("Shrunk")->SetLocalScale(Vec2(0));
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 5).empty());
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 0));
    Wait(0.2);
}

TEST_F(PhysicsTest, QueriesSeeMovesMirroringAndMasksAtOnce) {
    Object& wall = Spawn(R"({"components": {"BoxCollider": {"offset": [4, 0], "size": [2, 2]}}})");
    // The wall spans x 3 to 5, so the ray meets it after 3 units.
    EXPECT_FLOAT_EQ(Physics::Raycast({0, 0}, {1, 0}, 10)->distance, 3);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 10, LayerMask::Of({"Enemy"})));

    // Mirrored and doubled, the wall now spans x -10 to -6, and the ray to the right finds
    // nothing.
    wall.SetLocalScale({-2, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 10));
    // The circle's centre passes 0.2 above the wall's top corner. With radius 0.5 it touches
    // sqrt(0.25 - 0.04) = 0.458 before the corner at 6. From 1.6 the gap is 0.6 and it passes
    // over.
    EXPECT_NEAR(Physics::CircleCast({0, 1.2f}, 0.5f, {-1, 0}, 10)->distance, 6 - 0.458f, 0.02f);
    EXPECT_FALSE(Physics::CircleCast({0, 1.6f}, 0.5f, {-1, 0}, 20));
    EXPECT_EQ(Physics::CircleCast({-8, 0}, 0.5f, {0, 1}, 1)->distance, 0);

    // The wall now ends at x = -1, between the two radii tried.
    wall.SetPosition({5, 0});
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1.1f).size(), 1U);
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 0.9f).empty());
}

// The arm swings about the post at the origin and stops at 30 degrees below level, where its
// centre is cos 30 = 0.866 away. Mirroring flips the side it hangs on but not the angle it
// reports.
TEST_F(PhysicsTest, AHingeKeepsItsLimitsMirroredAndLetsGoOfWhatIsDestroyed) {
    for (const float facing : {1.0f, -1.0f}) {
        Object& rig = Template::Parse(
                          R"({"children": [{"name": "Post", "components": {"Rigidbody": {"type": "Static"}}},
            {"name": "Arm", "at": [1, 0], "components": {"BoxCollider": {"size": [2, 0.2]}, "HingeJoint":
                {"anchor": [-1, 0], "connectedBody": "Post", "useLimits": true, "lowerLimit": -30, "upperLimit": 0}}}]})")
                          .Create({.scale = Vec2(facing, 1)});
        const Object& arm = *rig.FindChild("Arm");
        Wait(2);
        EXPECT_NEAR(arm.Position().x, 0.866f * facing, 0.03f);
        EXPECT_NEAR(arm.Require<HingeJoint>().Angle(), -30, 2.5f);
        rig.FindChild("Post")->Destroy();
        Wait(1);
        EXPECT_LT(arm.Position().y, -4);
        rig.Destroy();
    }
}

TEST_F(PhysicsTest, AMovedPlatformCarriesItsLoad) {
    Object& platform = Floor();
    auto& body = platform.Add<Rigidbody>();
    body.SetBodyType(BodyType::Kinematic);
    const Object& crate = Crate();
    for (int frame = 0; frame < 120; ++frame) {
        // The platform moves only when physics steps, so frames between two steps ask for the same
        // target again. The 120 frames contain 100 steps, which makes 100 * 0.02 = 2 units and not
        // 2.4.
        body.MovePosition(platform.Position() + Vec2(0.02f, 0));
        driver->RunFrames(1);
    }
    EXPECT_NEAR(platform.Position().x, 2, 0.03f);
    EXPECT_NEAR(crate.Position().x, 2, 0.25f);
}

TEST_F(PhysicsTest, APartMovedOverToAnotherBodyGoesWithIt) {
    Object& floating = Spawn(R"({"components": {"Rigidbody": {"gravityScale": 0}},
        "children": [{"name": "Part", "components": {"BoxCollider": {}}}]})");
    // This body has no collider of its own, so a hit at the part's place can only be the part.
    Object& falling = Spawn(R"({"at": [10, 0], "components": {"Rigidbody": {}}})");
    Wait(0.1);
    Object& part = *floating.FindChild("Part");
    part.SetParent(&falling);
    Wait(1);
    ASSERT_LT(part.Position().y, -3);
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapCircle(part.Position(), 0.1f).size(), 1U);
}

TEST_F(PhysicsTest, ABodyIsDrawnAtAnEvenPaceBetweenSteps) {
    const Object& ball = Ball({0, 0}, {6, 0});
    Wait(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.DrawnMatrix().origin.x;
        driver->RunFrames(1);
        // At 6 units a second and 60 frames a second, each frame is due 0.1. A physics step covers
        // 0.12, so drawing the bare step positions would give uneven moves.
        EXPECT_NEAR(ball.DrawnMatrix().origin.x - before, 0.1f, 0.001f);
    }
}

}  // namespace
}  // namespace gridlash
