/*
 * Builds a small figure from an inline controller, lets game time pass and compares the object
 * tree and a test component with values worked out by hand. Make has to come first, since it
 * registers Lamp, spawns the figure and sets the arm and lamp pointers that the checks read.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) {
        type.Field("glow", &Lamp::glow);
        type.Field("label", &Lamp::label);
        type.Operation("Click", &Lamp::Click);
    }

    void Click() { ++clicks; }

    float glow = 1;
    std::string label = "rest";
    int clicks = 0;
};

class AnimatorTest : public SceneTest {
protected:
    Animator& Make(std::string_view controller) {
        ComponentRegistry::Add<Lamp>();
        // The counter gives each controller its own path, which matters where one test calls Make
        // several times.
        const std::string path = fmt::format("Animations/Test{}", ++files);
        AddAsset(path + ".json", controller);
        Object& figure = Spawn(R"({"components": {"Lamp": {}, "Animator": {"controller": ")" + path + R"("}},
            "children": [{"name": "Arm", "at": [1, 2], "rotation": 10, "scale": 2}]})");
        arm = figure.FindChild("Arm");
        lamp = figure.Get<Lamp>();
        return figure.Require<Animator>();
    }

    int files = 0;
    Object* arm = nullptr;
    Lamp* lamp = nullptr;
};

TEST_F(AnimatorTest, MovesFromTheRestPoseAndLetsGoAfterwards) {
    Make(R"({"start": "Swing", "states": {"Still": {"fade": 0.2}, "Swing": {"next": "Still", "tracks": {
        "Arm.position": [[0, [0, 0]], [1, [4, 0], "Linear"]], "Arm.rotation": 30, "Arm.scale": [3, 1],
        "Arm.active": [[0, true], [0.7, false]], ":Lamp.glow": [[0, 0], [1, 8, "Step"]], ":Lamp.label": "lit"}}}})");
    Wait(0.5);
    // Tracks on the arm are combined with its rest pose: x is 1 + 2, halfway to 4, rotation 10 +
    // 30 and scale 2 x (3, 1). Tracks on Lamp replace the field, and the step key holds glow at 0
    // until second 1.
    EXPECT_NEAR(arm->LocalPosition().x, 3, 0.1);
    EXPECT_EQ(arm->LocalRotation(), 40);
    EXPECT_EQ(arm->LocalScale(), Vec2(6, 2));
    EXPECT_EQ(lamp->glow, 0);
    EXPECT_EQ(lamp->label, "lit");
    Wait(0.3);
    EXPECT_FALSE(arm->IsActiveSelf());

    Wait(0.3);
    // Swing ends at 1 second with its last key, so at 1.1 half of Still's fade of 0.2 is over and
    // the rotation is midway between 40 and 10.
    EXPECT_NEAR(arm->LocalRotation(), 25, 6) << "halfway through the cross-fade";
    Wait(0.3);
    EXPECT_EQ(arm->LocalPosition(), Vec2(1, 2));
    EXPECT_TRUE(arm->IsActiveSelf());
    EXPECT_EQ(lamp->label, "rest");

    arm->SetLocalRotation(77);
    Wait(0.1);
    EXPECT_EQ(arm->LocalRotation(), 77);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatItLeadsOutOf) {
    Animator& animator = Make(R"({"start": "Opening", "triggers": {"Reset": "Opening"}, "states": {
        "Opening": {"length": 1, "next": "Open"}, "Open": {"on": {"Close": "Shut"}}, "Shut": {}}})");
    animator.SetTrigger("Close");
    Wait(0.9);
    EXPECT_EQ(animator.CurrentState(), "Opening");
    Wait(0.2);
    EXPECT_EQ(animator.CurrentState(), "Shut");
    animator.SetTrigger("Reset");
    Wait(1.5);
    // Close was used up on the way to Shut; were it still set, Open would lead to Shut again.
    EXPECT_EQ(animator.CurrentState(), "Open");
}

TEST_F(AnimatorTest, NoEventIsLostOrDoubledWhenAFrameCoversSeveralLoops) {
    Animator& animator = Make(R"({"start": "Tick", "states": {"Tick": {"length": 0.1, "loop": true,
        "events": [[0, "Lamp.Click"], [0.1, "Lamp.Click"]]}}})");
    animator.speed = 20.5f;
    Wait(0.5);
    // 0.5 seconds at speed 20.5 are 10.25 seconds of clip, or 102.5 loops: two clicks for each of
    // the 102 full loops and one for the start of the next.
    EXPECT_EQ(lamp->clicks, 2 * 102 + 1);
}

TEST_F(AnimatorTest, ABrokenFileNamesItsFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("next": "Nowhere")", "no state \"Nowhere\""},
        {R"("tracks": {"Leg.rotation": 1})", "no object \"Leg\""},
        {R"("tracks": {"Arm.rotation": true})", "Arm.rotation: expected a number"},
        {R"("tracks": {":Lamp.label": 3})", "expected a text"},
        {R"("tracks": {"Arm.scale": [[1, 1], [0, 2]]})", "time order"},
        {R"("events": [[0, "Lamp.Burst"]])", "no operation \"Burst\""},
        {R"("length": 1, "events": [[2, "Lamp.Click"]])", "outside the clip"},
    };
    for (const auto& entry : cases) {
        // The fragment becomes the whole body of state A, and the message must name both the file
        // and the reason.
        EXPECT_THAT([&] { Make(R"({"start": "A", "states": {"A": {)" + entry.first + "}}}"); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(testing::HasSubstr("Animations/Test"),
                                                                        testing::HasSubstr(entry.second))));
    }
}

}  // namespace
}  // namespace gridlash
