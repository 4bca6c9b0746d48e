/*
 * Drives a simulated finger and wheel over buttons, groups, scroll views and sliders, and checks
 * both what the interface does and what is left for the level. A press goes through the driver
 * directly or through Play, which runs small text scripts and throws a ScriptError when a step
 * can't be done. Input::LevelPressBegan and LevelPressEnded tell whether a press got past the
 * interface. Clicks are gathered in one counter of the fixture, which CountClicks connects to a
 * button.
 */
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The centre of the default 1080 by 1920 screen, where a centred control lies, and a point near
// the edge that misses it.
constexpr Vec2 middle{540, 960};
constexpr Vec2 corner{20, 20};

class PointerTest : public UiTest {
protected:
    void CountClicks(std::string_view button) {
        On<Button>(button).Clicked.Add({this, [this] { ++clicks; }});
    }

    // Leaves the finger down, so that a test can look at the drag before it calls Release. The
    // path is cut into equal steps and the last one lands exactly on the end point.
    void Swipe(Vec2 from, Vec2 to, int frames = 1) {
        driver->Press(from);
        for (int frame = 1; frame <= frames; ++frame) driver->Move(Lerp(from, to, float(frame) / frames));
    }

    /// A view of 1000 units over a button of 3000.
    ScrollView& ShowList() {
        // With no padding the content can travel 3000 - 1000 = 2000 units, so 200 units of drag
        // change the vertical position by 0.1.
        Show(R"({"use": "Prefabs/UI/Kit/ScrollList", "anchor": "Center", "size": 1000, "padding": 0,
                 "items": [{"use": "Prefabs/UI/Kit/BlankButton", "name": "Item", "size": [900, 3000]}]})");
        CountClicks("Item");
        driver->RunFrames(1);
        return On<ScrollView>("ScrollList");
    }

    int clicks = 0;
};

TEST_F(PointerTest, AClickBeginsAndEndsOnTheButtonAndIsKeptFromTheLevel) {
    Show(R"({"use": "Prefabs/UI/Kit/IconButton", "name": "Go"})");
    CountClicks("Go");
    // The place where the press begins decides who owns it. One that starts on the button stays
    // hidden from the level even if it ends elsewhere, and one that starts outside belongs to the
    // level even if it ends on the button.
    const struct {
        Vec2 from, to;
        int clicks;
        bool reachesLevel;
    } cases[] = {{middle, middle + 30.0f, 1, false}, {middle, corner, 0, false}, {corner, middle, 0, true}};
    for (const auto& expected : cases) {
        clicks = 0;
        driver->Press(expected.from);
        EXPECT_EQ(Input::LevelPressBegan(), expected.reachesLevel);
        driver->Move(expected.to);
        driver->Release();
        EXPECT_EQ(Input::LevelPressEnded(), expected.reachesLevel);
        EXPECT_EQ(clicks, expected.clicks);
    }
}

TEST_F(PointerTest, CoversAndGroupsStopAClick) {
    Spawn(
        R"({"use": "Prefabs/UI/Kit/Screen", "sortingOrder": 1, "children": [{"use": "Prefabs/UI/Kit/Backdrop"}]})");
    auto& group = Show(R"({"use": "Prefabs/UI/Kit/BlankButton", "name": "Go"})", R"("CanvasGroup": {})")
                      .Require<CanvasGroup>();
    CountClicks("Go");
    // The script refuses to tap a covered button, and its message names the object in the way.
    EXPECT_THAT([&] { Play("tap Go"); }, ThrowsMessage<ScriptError>(HasSubstr("Backdrop")));

    On<CanvasGroup>("Backdrop").blocksPointer = false;
    // A group that isn't interactable ignores the click but still swallows the press, so the level
    // sees nothing.
    group.interactable = false;
    Play("press 540 960\nrelease");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::LevelPressEnded());

    group.interactable = true;
    Play("press 540 960");
    // The cover closes while the finger is down. The release no longer reaches the button, so a
    // good beginning alone gives no click.
    On<CanvasGroup>("Backdrop").blocksPointer = true;
    Play("release");
    EXPECT_EQ(clicks, 0);

    // The cover goes away only after a second, so the tap has to wait for the button to come free
    // instead of failing at once.
    Named("Backdrop").DestroyAfter(1);
    Play("tap Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TapFindsAButtonByItsOperationAndAButtonMayVanishUnderTheFinger) {
    Show(R"json({"use": "Prefabs/UI/Kit/BlankButton", "name": "First", "onClick": ["First:Object.Destroy"]},
                {"use": "Prefabs/UI/Kit/BlankButton", "name": "Second", "at": [0, 400], "onClick": ["Second:Object.Destroy"]})json");
    // Both buttons carry the same operation, and the tap must hit Second: it is gone while First
    // is still there to be pressed.
    Play("tap Object.Destroy 1\ngone Second 0\nuntil First 0\npress 540 960");
    // The pressed button disappears before the finger moves and lifts. The press still belongs to
    // the interface and must not turn into one for the level.
    Named("First").Destroy();
    Play("wait 0.1\nmove 500 900\nrelease");
    EXPECT_FALSE(Input::LevelPressEnded());
    EXPECT_THAT([&] { Play("tap First"); }, ThrowsMessage<ScriptError>(HasSubstr("no such button")));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndCoastsOn) {
    ScrollView& view = ShowList();
    EXPECT_EQ(view.VerticalPosition(), 1);
    Swipe(middle, middle + Vec2(0, 200), 10);
    EXPECT_NEAR(view.VerticalPosition(), 0.9f, 1e-4f);
    driver->Release();
    Wait(0.3);
    EXPECT_EQ(clicks, 0);
    // After the release the content coasts on by at least another 100 units, from 0.9 to below
    // 0.85.
    EXPECT_LT(view.VerticalPosition(), 0.85f);

    // A finger stops it, and a steady one still clicks.
    Swipe(middle, middle + Vec2(0, 5));
    // Moving 5 units is too little to count as a drag, so this press stops the coasting and still
    // clicks on release.
    const float stopped = view.VerticalPosition();
    driver->Release();
    Wait(0.3);
    EXPECT_EQ(view.VerticalPosition(), stopped);
    EXPECT_EQ(clicks, 1);

    // The mask hides the rest of the button from presses too.
    driver->Press({540, 200});
    // The view reaches from 460 to 1460 in height, so a press at 200 is outside it.
    EXPECT_TRUE(Input::LevelPressBegan());
}

TEST_F(PointerTest, TheEndsGiveWayAndSpringBack) {
    ScrollView& view = ShowList();
    Swipe(middle, middle - Vec2(0, 400));
    // Pulling 400 units past the top would give 1.2 if the content followed the finger fully. The
    // limits prove that it gives way, but with resistance.
    EXPECT_GT(view.VerticalPosition(), 1.02f);
    EXPECT_LT(view.VerticalPosition(), 1.15f);
    driver->Release();
    Wait(2);
    EXPECT_EQ(view.VerticalPosition(), 1);

    // The wheel may push past the end too, and the content must come back without a finger being
    // lifted.
    Input::ReportWheel(1);
    Wait(0.05);
    EXPECT_GT(view.VerticalPosition(), 1);
    Wait(2);
    Input::ReportWheel(-30);
    Wait(3);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-5f);
}

TEST_F(PointerTest, ARestartedDragGoesOnFromWhereTheContentWasPut) {
    ScrollView& view = ShowList();
    Swipe(middle, middle + Vec2(0, 100));
    view.SetVerticalPosition(0.5f);
    view.RestartDrag();
    driver->Move(middle + Vec2(0, 130));
    // Position 0.5 puts the content at 1000 of its 2000 units. Only the 30 units moved since
    // RestartDrag are added, not the 130 since the press.
    EXPECT_THAT(view.content->AnchoredPosition(), IsAbout(0, 1030));
}

TEST_F(PointerTest, ASliderClampsItsValueAndFollowsTheFingerWhenInteractable) {
    Show(R"({"use": "Prefabs/UI/Kit/ProgressBar", "name": "Bar", "size": [412, 52], "maxValue": 8})");
    Slider& slider = On<Slider>("Bar");
    slider.SetValue(2);
    // The fill has 400 of the bar's 412 units at its full length, so a value of 2 out of 8 gives
    // 100.
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 100);
    slider.SetValue(50);
    // SetValue has cut 50 down to 8. A press on the middle would make it 4, but the slider isn't
    // interactable yet and stays put.
    Play("press 540 960\nrelease");
    EXPECT_EQ(slider.Value(), 8);

    slider.interactable = true;
    Play("press 540 960");
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    Play("move 0 0\nrelease");
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace

}  // namespace gridlash
