/*
 * Checks the small helpers for text, lists, searches in the object tree, chained events and time
 * scale. The plain functions are called directly, while the rest runs on objects spawned from
 * JSON. Events and destruction are given a short wait before their result is read, and a Handle
 * shows whether an object is gone.
 */
#include "engine/core/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/utilities/ListExtension.h"
#include "frame/utilities/ObjectExtensions.h"
#include "frame/utilities/SceneHelpers.h"
#include "frame/utilities/StringFormater.h"
#include "frame/utilities/TimeManager.h"
#include "frame/utilities/ValueExtensions.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using UtilitiesTest = SceneTest;

// Gives the event chain below a target that takes a Vec2. It has to be registered before JSON can
// name it.
struct Mover : Component {
    static void Describe(Type<Mover>& type) { type.Operation("MoveTo", &Mover::MoveTo); }
    void MoveTo(Vec2 position) { Owner().SetPosition(position); }
};

TEST(StringFormater, WritesDurationsAndNumbers) {
    using namespace StringFormater;
    // Each row holds seconds, the rough form and the exact one. From a minute up the rough form
    // drops the seconds, so 125 s is 2min but 2:05. The negative rows fix what the two functions
    // return below zero, where they differ from each other.
    const std::tuple<int, const char*, const char*> durations[] = {{3725, "1h 2min", "1:02:05"},
                                                                   {3600, "1h 0min", "1:00:00"},
                                                                   {125, "2min", "2:05"},
                                                                   {60, "1min", "1:00"},
                                                                   {59, "59s", "0:59"},
                                                                   {-5, "-5s", "0:00"},
                                                                   {-60, "", "-1:00"}};
    for (const auto& [seconds, rough, exact] : durations) {
        EXPECT_EQ(FormatSeconds(seconds), rough);
        EXPECT_EQ(FormatSecondsToCompleteTime(seconds), exact);
    }
    EXPECT_EQ(NumberThousandSpaces(1234567), "1 234 567");
    EXPECT_EQ(NumberThousandSpaces(-123456), "-123 456");
    // The number is rounded before it is grouped, so 999.5 already gets its thousands space.
    EXPECT_EQ(NumberThousandSpaces(999.5f), "1 000");
    EXPECT_EQ(FormatStringToId("skin0-020"), "20");
    // Leading zeros are dropped, so a number made up of zeros alone leaves an empty id.
    EXPECT_EQ(FormatStringToId("skin000"), "");
}

TEST(ListExtension, DrawsEveryEntryAndCopesWithNone) {
    std::set<int> drawn;
    // With even draws, the chance of missing a given entry 100 times is (2/3)^100, about 2 in
    // 10^18.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(ListExtension::GetRandom<int>({1, 2, 3}));
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(GenericExtensions::IsDefault(ListExtension::GetRandom<int*>({})));
}

TEST_F(UtilitiesTest, TheDeepSearchPrefersChildrenAndThenEarlierBranches) {
    const Object& root = Spawn(R"({"name": "Root", "children": [
        {"name": "A", "children": [{"name": "Near"}, {"name": "B", "children": [{"name": "Far"}]}]},
        {"name": "C", "children": [{"name": "Far"}]},
        {"name": "Near", "components": {"DestroyObject": {}}}]})");

    // The other Far, under C, is nearer to the root. Finding this one shows that branch A is
    // searched to the bottom before C is looked at.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "Far")->Path(), "Root/A/B/Far");
    // Only the Near directly below the root has the component. Branch A comes first and has a Near
    // too, so a result other than null shows that direct children are preferred.
    EXPECT_NE(GetComponentFromChild::GetComponentFromNamedChild<DestroyObject>(root, "Near"), nullptr);
    EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<DestroyObject>(root, "Nobody"), nullptr);
}

TEST_F(UtilitiesTest, DesignersCanChainTheSmallComponents) {
    ComponentRegistry::Add<Mover>();
    const Handle<Object> object = &Spawn(R"({"components": {
        "EventCaller": {"Events": [["Vector2Event.Invoke"], ["DestroyObject.Destroy"]]},
        "Vector2Event": {"value": [3, 4], "vector2Event": ["Mover.MoveTo"]},
        "Mover": {}, "DestroyObject": {}}})");
    EventCaller& caller = object->Require<EventCaller>();

    // Two events are listed, so -1 and 2 name none and must do nothing. Event 0 comes last and
    // passes its value [3, 4] on to Mover.MoveTo, which shows that the calls before it did no
    // harm.
    for (const int id : {-1, 2, 0}) caller.CallEvent(id);
    Wait(0.1);
    EXPECT_EQ(object->Position(), Vec2(3, 4));

    caller.CallEvent(1);
    Wait(0.1);
    EXPECT_FALSE(object);
}

TEST_F(UtilitiesTest, RestartingTheSceneEndsSlowMotionAndKeepsTheFrameRateDisplay) {
    const Handle<Object> restarter = &Spawn(R"({"components": {"RestartScene": {}}})");
    Spawn(R"({"components": {"FPSDisplay": {}}})");
    TimeManager::SetTimeScale(0.5f);
    Wait(2);
    // The physics step follows the time scale: half speed turns 0.02 into 0.01, and the restart
    // must bring both back.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.01f);

    Input::ReportKey(Input::Key::R);
    Wait(0.1);
    // The old scene's objects are gone, so the restart really took place.
    EXPECT_FALSE(restarter);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
    // The display was spawned in the old scene and still answers. A frame of 1/60 s is 16.7 ms.
    Play("expect FPSDisplay.Caption \"16.7 ms (60 fps)\"");
}

}  // namespace

}  // namespace gridlash
