/*
 * Pins down the order in which scenes, components, routines, tasks, tweens, signals and templates
 * do their work. The Probe component writes its callbacks into one shared trace, and tests compare
 * that trace with an exact list of lines. Time moves only through Wait and RunFrames, at 60 frames
 * a second, so a test can stop one frame short of an event and then step onto it. Tests empty the
 * trace between steps so that each comparison covers just what came after.
 */
#include <future>
#include <memory>
#include <thread>

#include "engine/core/Tasks.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EventList.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by every Probe, so the lines also show the order of calls between different objects.
std::vector<std::string> trace;

enum class Mood { Calm, Cross };

/// Tells the trace what happens to it, and does what its event lists say.
struct Probe : Component {
    // Templates can reach only what is named here. The JSON key "count" and the event target
    // "Probe.Add" both go through these names, while shown is set from code alone.
    static void Describe(Type<Probe>& type) {
        type.Field("mood", &Probe::mood);
        type.Field("count", &Probe::count);
        type.Field("partner", &Probe::partner);
        type.Field("spawn", &Probe::spawn);
        type.Field("onFrame", &Probe::onFrame);
        type.Field("onContact", &Probe::onContact);
        type.Field("onDestroy", &Probe::onDestroy);
        type.Field("onNumber", &Probe::onNumber);
        type.Operation("Add", &Probe::Add);
        type.Operation("Spawn", &Probe::Spawn);
        type.Operation("Leave", &Probe::Leave);
        type.Operation("Countdown", &Probe::Countdown);
    }

    // Lines start with the owner's name, so two probes on one object cannot be told apart.
    void Note(std::string_view what) const { trace.push_back(fmt::format("{} {}", Owner().Name(), what)); }
    // Tells whether the reference to the partner was already filled in when the object woke.
    void OnCreate() override { Note(partner ? "create with partner" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnFrame() override { onFrame.Invoke(); }
    void OnContactBegin(const Contact&) override { onContact.Invoke(); }
    // Notes itself before the event list runs, so whatever the list spawns appears later in the
    // trace.
    void OnDestroy() override {
        Note("destroy");
        onDestroy.Invoke();
    }

    void Add(int amount) { count += amount; }
    void Spawn() { spawn.Create(); }
    void Leave() { Scene::Load("Empty"); }
    void Show(float value) { shown = value; }

    Routine Tick() {
        co_await Seconds(1);
        ++count;
    }
    // Each round waits for a nested routine to finish, so count rises once a second. With zero
    // ticks it ends without waiting.
    Routine Countdown(int ticks) {
        for (; ticks > 0; --ticks) co_await Tick();
    }
    // Switching the object off does not cut the routine short at that line; it runs on to its next
    // wait and never comes back from there. The text is taken by value because the routine
    // outlives the call that started it.
    Routine SwitchSelfOff(std::string farewell) {
        co_await NextFrame();
        Owner().SetActive(false);
        Note(farewell);
        co_await NextFrame();
        Note("must not happen");
    }
    // Goes on when the tasks are done or the time is up, and does not say which it was.
    Routine AwaitTasks(TaskGroup tasks, double longest) {
        co_await TasksDone(std::move(tasks), longest);
        Note("tasks done");
    }
    // Waits on a handle, which can still be asked about an object that is gone. The note after
    // each wait shows how far the routine has come.
    Routine AwaitAll(Handle<Object> other) {
        co_await RealSeconds(0.5);
        Note("real");
        co_await Gone(other);
        Note("gone");
        co_await Until([this] { return count > 0; });
        Note("until");
        co_await NextPhysicsStep();
        Note("step");
    }

    Mood mood = Mood::Calm;
    int count = 0;
    // Stays negative until the first Show, which tells a tween still in its delay from one that
    // has begun.
    float shown = -1;
    Handle<Probe> partner;
    Template spawn;
    EventList<> onFrame;
    EventList<> onContact;
    EventList<> onDestroy;
    EventList<int> onNumber;
};

class SceneRulesTest : public SceneTest {
protected:
    SceneRulesTest() { ComponentRegistry::Add<Probe>(); }

    static Probe& NewProbe(const std::string& name) { return Object::Create(name).Add<Probe>(); }
    static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneRulesTest, ATemplateIsWiredBeforeItWakesInFileOrder) {
    Object& root = Spawn(R"({"name": "A", "components": {"Probe": {"partner": "C"}}, "children": [
        {"name": "B", "active": false, "components": {"Probe": {}}},
        {"name": "C", "components": {"Probe": {"enabled": false}}}]})");
    // A refers to C further down the file and has it on waking, so references are filled in before
    // the first OnCreate. B is inactive and stays silent; C's object is active but its component
    // is disabled, so it is created and not enabled.
    EXPECT_THAT(TakeTrace(), ElementsAre("A create with partner", "A enable", "C create"));
    root.FindChild("B")->SetActive(true);
    driver->RunFrames(2);
    // B is created and enabled inside SetActive, whereas starts wait for the frame. C stays
    // disabled and never starts.
    EXPECT_THAT(TakeTrace(), ElementsAre("B create", "B enable", "A start", "B start"));
}

TEST_F(SceneRulesTest, DestructionWaitsForTheEndOfTheFrameAndSparesWhatLeftInTime) {
    const Handle root = &Spawn(R"({"name": "A", "components": {"Probe": {}}, "children": [
        {"name": "B", "components": {"Probe": {}}}, {"name": "Smoke", "at": [1, 2]}]})");
    const Handle smoke = root->FindChild("Smoke");
    driver->RunFrames(1);
    trace.clear();
    root->Destroy();
    // The second call must change nothing: each destroy line appears once below.
    root->Destroy();
    // Smoke leaves its doomed parent before the frame ends, and that is still early enough to be
    // spared.
    smoke->SetParent(nullptr);
    EXPECT_TRUE(root);
    driver->RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("A disable", "A destroy", "B disable", "B destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), std::logic_error);
    EXPECT_FALSE(smoke->IsDoomed());
}

TEST_F(SceneRulesTest, AContactMayDestroyBothSidesAndLoadASceneWhoseFarewellsSpawnMore) {
    AddAsset("Litter.json", R"({"components": {"Probe": {}}})");
    Probe& kept = NewProbe("Kept");
    kept.Owner().KeepAcrossScenes();
    // The custom raw string delimiter is needed because "Object.SetActive(false)" contains a
    // bracket followed by a quote, which would end a plain one.
    Spawn(R"json({"children": [{"name": "Floor", "at": [0, -2], "components": {"BoxCollider": {}}},
        {"name": "Bystander", "components": {"Probe": {"spawn": "Litter", "onDestroy": "Probe.Spawn"}}},
        {"components": {"Rigidbody": {}, "CircleCollider": {}, "Probe": {"onContact":
            ["Floor:Object.Destroy", "Object.SetActive(false)", "Object.Destroy", "Probe.Leave"]}}}]})json");
    Scene::ActiveSceneChanged.Add({&kept, [&](const std::string& name) { kept.Note(name); }});
    Wait(1);
    // Litter is spawned by the Bystander's farewell, while the old scene is already being taken
    // down, and has to go with it. Only lines that matter are listed, since their order is not the
    // point here.
    EXPECT_THAT(trace, testing::IsSupersetOf({"Bystander destroy", "Litter destroy", "Kept Empty"}));
    EXPECT_THAT(Scene::FindAll<Probe>(), ElementsAre(&kept));
}

TEST_F(SceneRulesTest, RoutinesNestKeepTimeAndEndWithTheirObject) {
    Probe& probe = NewProbe("P");
    const RoutineHandle run = probe.StartRoutine(probe.Countdown(5));
    // One frame short of two seconds. The second tick must come on frame 120 exactly, so nested
    // waits may not lose a frame between them.
    driver->RunFrames(119);
    EXPECT_EQ(probe.count, 1);
    driver->RunFrames(1);
    EXPECT_EQ(probe.count, 2);

    trace.clear();
    probe.StartRoutine(probe.SwitchSelfOff("runs on to its next wait"));
    driver->RunFrames(1);
    // Switching the object on again must not revive its routines. The countdown had three ticks
    // left and the count stays at 2.
    probe.Owner().SetActive(true);
    Wait(3);
    EXPECT_THAT(trace, ElementsAre("P disable", "P runs on to its next wait", "P enable"));
    EXPECT_FALSE(run);
    EXPECT_EQ(probe.count, 2);
}

TEST_F(SceneRulesTest, EachKindOfWaitEndsOnItsOwnCue) {
    Probe& probe = NewProbe("P");
    Object& other = Object::Create("Other");
    driver->RunFrames(1);
    trace.clear();
    // With game time stopped, only the wait in real seconds can end. Gone still waits, as the
    // other object exists.
    Time::SetScale(0);
    probe.StartRoutine(probe.AwaitAll(&other));
    Wait(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("P real"));
    other.Destroy();
    probe.count = 1;
    Wait(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("P gone", "P until"));
    Time::SetScale(1);
    // A physics step is slightly longer than a frame, so it can take two frames for one to come
    // round.
    driver->RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("P step"));
}

TEST_F(SceneRulesTest, AWaitForTasksEndsOnceTheyHaveRunOrAtItsLimit) {
    Probe& probe = NewProbe("P");
    driver->RunFrames(1);
    trace.clear();
    probe.StartRoutine(probe.AwaitTasks({}, 60));
    // Checked without running a frame: the routine passes an empty group during StartRoutine
    // itself.
    EXPECT_THAT(TakeTrace(), ElementsAre("P tasks done")) << "an empty group is done";

    // Without a pool, tasks run at a fixed point of the frame.
    TaskGroup counted;
    const auto count = Task<int>::Start([] { return 42; });
    counted.Add(count);
    probe.StartRoutine(probe.AwaitTasks(counted, 60));
    EXPECT_THAT(trace, IsEmpty());
    driver->RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("P tasks done"));
    EXPECT_EQ(count.Get(), 42);

    // A task that a thread of the pool holds for longer than the wait lasts.
    const TaskPool pool(1);
    std::promise<void> release;
    TaskGroup held;
    held.Add(Task<bool>::Start([until = release.get_future().share()] {
        until.wait();
        return true;
    }));
    // The limit of 0.05 seconds is three frames. After two the routine still waits, and after four
    // it has given up.
    probe.StartRoutine(probe.AwaitTasks(held, 0.05));
    driver->RunFrames(2);
    EXPECT_THAT(trace, IsEmpty());
    driver->RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("P tasks done"));
    // The limit ended only the wait. The pool's thread is still inside the task and needs this to
    // leave it.
    release.set_value();
}

TEST_F(SceneRulesTest, TweensWaitEaseFinishExactlyAndStopByObject) {
    Probe& probe = NewProbe("P");
    Probe& sibling = probe.Owner().Add<Probe>();
    // A routine serves as the closing callback here and is started on the sibling when the tween
    // ends.
    probe.StartTween({.from = 2, .to = 4, .delay = 0.5f, .ease = Ease::InQuad}, &Probe::Show,
                     {&sibling, &Probe::Tick});
    Wait(0.4);
    EXPECT_EQ(probe.shown, -1);
    Wait(0.6);
    // One second in, the tween is half a second past its delay and halfway through. InQuad makes
    // that 0.25 of the way: 2 + 2 * 0.25 = 2.5.
    EXPECT_NEAR(probe.shown, 2.5f, 0.001f);
    Wait(1.5);
    EXPECT_EQ(probe.shown, 4);
    // The tween ends at 1.5 seconds and Tick takes one more, which is exactly the 2.5 seconds
    // waited so far.
    EXPECT_EQ(sibling.count, 1);

    Time::SetScale(0);
    probe.StartTween({.ease = Ease::Linear, .unscaled = true}, &Probe::Show, {&sibling, [] { FAIL(); }});
    Wait(0.5);
    // Stopping goes by object, so the sibling's call also ends the tween that probe started. The
    // value stays at 0.5 and the closing callback must not run.
    sibling.StopTweens();
    Wait(1);
    EXPECT_NEAR(probe.shown, 0.5f, 0.001f);
}

TEST_F(SceneRulesTest, ASignalSurvivesChangesDuringItsCallAndSkipsTheGone) {
    Signal<int> signal;
    Probe& first = NewProbe("First");
    Probe& removed = NewProbe("Removed");
    Probe& late = NewProbe("Late");
    Probe& gone = NewProbe("Gone");
    signal.Add({&gone, [](int) { FAIL(); }});
    // Runs on each of the three calls, so Late is added again every time and the entries add up.
    signal.Add({&first, [&](int) {
                    signal.Remove({&removed, &Probe::Add});
                    signal.Add({&late, &Probe::Add});
                }});
    signal.Add({&removed, &Probe::Add});
    gone.Owner().Destroy();
    driver->RunFrames(1);
    signal(1);
    signal(10);
    signal(100);
    // Removed stood after First in the list, and being taken out during the call spares it even
    // that first call.
    EXPECT_EQ(removed.count, 0);
    // An entry added during a call is heard from the next one on. Late misses the 1, gets 10 once,
    // and gets 100 twice as it is listed twice by then.
    EXPECT_EQ(late.count, 10 + 2 * 100);
}

TEST_F(SceneRulesTest, UsesNestOverrideAndKeepTheirOwnReferences) {
    // The setting named mood fans out to two fields, one on the root and one on the twin.
    AddAsset("Pair.json", R"({"components": {"Probe": {"partner": "Twin", "count": 1}},
        "children": [{"name": "Twin", "components": {"Probe": {}}}],
        "settings": {"mood": ["Probe.mood", "Twin:Probe.mood"]}})");
    const Object& root = Spawn(R"json({"children": [
        {"use": "Pair", "mood": "Cross", "set": {"Twin:at": [1, 0]}, "at": [2, 0], "scale": [-1, 1]},
        {"use": "Pair", "name": "Second", "onNumber": ["Probe.Add", "Pair/Twin:Probe.Add(7)"]}]})json");
    const auto probes = root.GetAllInChildren<Probe>();
    // Both uses contain an object called Twin, and each partner must be the one from its own use.
    EXPECT_EQ(probes[0]->partner, probes[1]);
    EXPECT_EQ(probes[2]->partner, probes[3]);
    EXPECT_EQ(probes[1]->mood, Mood::Cross);
    EXPECT_EQ(probes[3]->mood, Mood::Calm);
    // The parent's mirroring turns the twin's offset of 1 into -1, and 2 - 1 = 1.
    EXPECT_EQ(probes[1]->Owner().Position(), Vec2(1, 0));

    probes[2]->onNumber.Invoke(40);
    // The plain target receives the number from Invoke: 1 + 40 = 41. The one written with (7)
    // ignores it, and its path leads from the outer template into the first pair.
    EXPECT_EQ(probes[2]->count, 41);
    EXPECT_EQ(probes[1]->count, 7);
}

TEST_F(SceneRulesTest, ABrokenTemplateNamesItsFileAndTheFault) {
    // Each case is a template and a piece of the message it must cause. Children are counted from
    // one in these messages.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"children": [{}, {"name": "X", "components": {"Nope": {}}}]})",
         R"(child 2 "X": there is no component type "Nope")"},
        {R"({"components": {"Probe": {"nope": 1}}})", R"(no field "nope")"},
        {R"({"components": {"Probe": {"count": 1.5}}})", "count: expected a whole number"},
        {R"({"components": {"Probe": {"mood": "Glad"}}})", R"("Glad" is not a Mood)"},
        {R"({"components": {"Probe": {"partner": "Nobody"}}})", R"(no object "Nobody")"},
        {R"({"components": {"Probe": {"spawn": "Nothing"}}})", R"(no template "Nothing")"},
        {R"({"components": {"Probe": {"onFrame": ["Probe.Fly"]}}})", R"(no operation "Fly")"},
        {R"({"components": {"Probe": {"onFrame": ["Probe.Add"]}}})", "needs an argument"},
        {R"({"layer": "Clouds"})", R"(no layer "Clouds")"},
        {R"({"use": "Broken"})", "uses itself"},
        {"[]", "expected an object"},
    };
    int number = 0;
    AddAsset("Broken.json", R"({"use": "Broken"})");
    for (const auto& [json, fault] : cases) {
        // A file of its own for each case, so the message has to name the right one.
        const std::string path = fmt::format("Case{}", ++number);
        AddAsset(path + ".json", json);
        EXPECT_THAT([&] { Template(path).Create(); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(path + ".json"), HasSubstr(fault))));
    }
    // A template that fails must leave nothing behind, so no probe may wake even when the next
    // frame runs.
    driver->RunFrames(1);
    EXPECT_THAT(trace, IsEmpty());
}

}  // namespace
}  // namespace gridlash
