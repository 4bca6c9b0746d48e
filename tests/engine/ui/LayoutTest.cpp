/*
 * Builds small interfaces from JSON, lets frames run, and compares the resulting rectangles,
 * scales and pixels with sums worked out by hand. Show and Spawn create the objects, while RectOf,
 * Named and On find them again by their JSON names. Anchored values are in canvas units and
 * ScreenCenter is in screen pixels with y growing upwards; the two agree only on the default 1080
 * by 1920 screen. Layout groups, fitters and safe areas are checked after a frame has run, whereas
 * a changed rectangle or an explicit RebuildLayout must show its effect at once.
 */
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsOnEveryScreen) {
    Show(
        R"({"use": "Prefabs/UI/Kit/Picture", "name": "Corner", "anchor": "TopRight", "at": [-100, -60], "sprite": "Pictures/UI/Coin"},
            {"use": "Prefabs/UI/Kit/Box", "name": "Bar", "anchor": "BottomEdge", "size": 200, "margins": [40, 0, 0, 0]},
            {"name": "Safe", "components": {"SafeArea": {}}})");
    // On the default screen one unit is one pixel. Corner sits at 1080 - 100 = 980 and 1920 - 60 =
    // 1860. The left margin of 40 moves the middle of Bar to (40 + 1080) / 2 = 560.
    EXPECT_THAT(RectOf("Corner").Size(), IsAbout(100, 100));
    EXPECT_THAT(RectOf("Corner").ScreenCenter(), IsAbout(980, 1860));
    EXPECT_THAT(RectOf("Bar").ScreenCenter(), IsAbout(560, 100));

    Screen::Resize({720, 960});
    Screen::SetNotch(30);
    driver->RunFrames(1);
    // The canvas is now 1440 by 1920 units at half a pixel each, so Corner lands at (1440 - 100) /
    // 2 = 670 and (1920 - 60) / 2 = 930. The notch of 30 pixels costs Safe 60 units, which leaves
    // 1860.
    EXPECT_THAT(RectOf("Corner").ScreenCenter(), IsAbout(670, 930));
    EXPECT_THAT(RectOf("Corner").AnchoredPosition(), IsAbout(-100, -60));
    EXPECT_THAT(RectOf("Bar").Size(), IsAbout(1400, 200));
    EXPECT_THAT(RectOf("Safe").Size(), IsAbout(1440, 1860));
}

TEST_F(LayoutTest, ChangesReachDescendantsAtOnceAndKeepDirectMoves) {
    Show(R"({"use": "Prefabs/UI/Kit/Box", "name": "Outer", "size": 200, "children": [
              {"use": "Prefabs/UI/Kit/Box", "name": "Inner", "anchor": "Fill", "margins": 10, "active": false, "children": [
                {"use": "Prefabs/UI/Kit/Box", "name": "Pin", "anchor": "Top"}]}]})");
    // This move bypasses the anchors, and the later resize has to add to it rather than overwrite
    // it. No frame runs in this test, so the new sizes must pass down straight away, even through
    // the inactive Inner.
    Named("Pin").SetLocalPosition(Named("Pin").LocalPosition() + Vec2(7, 0));
    RectOf("Outer").SetHeight(600);
    EXPECT_THAT(RectOf("Inner").Size(), IsAbout(180, 580));
    EXPECT_THAT(RectOf("Pin").AnchoredPosition(), IsAbout(7, 0));
    // Inner is 580 high around the centre at 960, so its top edge, where Pin hangs, is at 960 +
    // 290 = 1250. The 7 is the direct move.
    EXPECT_THAT(Named("Pin").Position(), IsAbout(547, 1250));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndThenRest) {
    Show(R"({"use": "Prefabs/UI/Kit/Box", "name": "List", "size": 340, "pivot": [0.5, 1],
             "components": {"VerticalLayout": {"spacing": 10, "padding": 5, "fitContent": true}}, "children": [
              {"name": "Grid", "anchor": "Row", "components": {"GridLayout": {"spacing": 20, "fitContent": true}}},
              {"use": "Prefabs/UI/Kit/Box", "name": "Skipped", "size": 999, "ignoreLayout": true},
              {"use": "Prefabs/UI/Kit/Box", "name": "Footer", "size": [100, 50]}]})");
    const Template cell("Prefabs/UI/Kit/Box");
    for (int count = 0; count < 3; ++count) cell.Create({&Named("Grid")});
    Object& fourth = cell.Create({&Named("Grid")});
    driver->RunFrames(1);
    // Three cells fill a grid row exactly, 3 * 100 + 2 * 20 = 340, so the fourth starts a second
    // row and the grid is 220 high. List then needs 5 + 220 + 10 + 50 + 5 = 290; Skipped adds
    // nothing.
    EXPECT_THAT(RectOf("List").Size(), IsAbout(340, 290));
    EXPECT_THAT(fourth.Require<RectTransform>().AnchoredPosition(), IsAbout(50, -170));
    // Measured down from the top of List: padding 5, grid 220, spacing 10 and half of the footer,
    // 25, make 260.
    EXPECT_THAT(RectOf("Footer").AnchoredPosition(), IsAbout(170, -260));

    // A settled layout must not write to the scene again. If a group set its children's values
    // anew each frame, the revision would keep climbing here.
    const unsigned long revision = Object::SceneRevision();
    driver->RunFrames(3);
    EXPECT_EQ(Object::SceneRevision(), revision);

    fourth.Destroy();
    Named("Footer").SetSiblingIndex(0);
    // No frame runs after the changes, so the explicit rebuild alone must leave out the destroyed
    // cell and use the new order. One grid row remains: 5 + 50 + 10 + 100 + 5 = 170, with the
    // footer's middle at 5 + 25 = 30.
    RebuildLayout(Named("List"));
    EXPECT_THAT(RectOf("List").Size(), IsAbout(340, 170));
    EXPECT_THAT(RectOf("Footer").AnchoredPosition(), IsAbout(170, -30));
}

TEST_F(LayoutTest, ARowStaysCentredAroundAGrowingText) {
    Show(R"({"name": "Price", "size": 600, "components": {"HorizontalLayout": {"spacing": 10}}, "children": [
              {"use": "Prefabs/UI/Kit/Box", "name": "Coin", "size": 80},
              {"use": "Prefabs/UI/Kit/Value", "name": "Amount", "text": "5", "components": {"TextFitter": {}}}]})");
    driver->RunFrames(1);
    const float shortWidth = RectOf("Amount").Width();
    On<Label>("Amount").text = "55555";
    driver->RunFrames(1);
    const float width = RectOf("Amount").Width();
    EXPECT_GT(width, 3 * shortWidth);
    // Coin, gap and text together measure 80 + 10 + width and are centred on 540. The middle of
    // Coin is 40 in from their left end: 540 - (90 + width) / 2 + 40, which is the expression
    // below.
    EXPECT_THAT(RectOf("Coin").ScreenCenter(), IsAbout(540 - (width + 10) / 2, 960));
}

TEST_F(LayoutTest, ACoverAtAnEdgeKeepsTheSafeAreasOfTheCanvasesUnderItClearOfItsStrip) {
    Screen::SetNotch(40);
    const auto screen = [this](int sortingOrder, std::string_view children) {
        Spawn(fmt::format(R"({{"use": "Prefabs/UI/Kit/Screen", "sortingOrder": {}, "children": [{}]}})",
                          sortingOrder, children));
    };
    // The sorting orders decide who gives way: covers at 20 push in the safe area of the canvas at
    // 0, but not that of the canvas at 50, which loses just the notch.
    screen(0, R"({"name": "Under", "components": {"SafeArea": {}}})");
    screen(
        20,
        R"({"use": "Prefabs/UI/Kit/Box", "name": "Banner", "anchor": "Bottom", "pivot": [0.5, 0], "size": [700, 130],
                   "components": {"ScreenCover": {}}},
                  {"use": "Prefabs/UI/Kit/Box", "name": "TopBanner", "anchor": "Top", "pivot": [0.5, 1], "size": [700, 100],
                   "components": {"ScreenCover": {}}})");
    screen(50, R"({"name": "Over", "components": {"SafeArea": {}}})");
    driver->RunFrames(1);
    // The strip at the top takes in the notch.
    EXPECT_THAT(RectOf("Under").Size(), IsAbout(1080, 1920 - 100 - 130));
    // The remaining height is 1690 and starts above the bottom strip of 130, so its middle is at
    // 130 + 845 = 975.
    EXPECT_THAT(RectOf("Under").ScreenCenter(), IsAbout(540, 130 + (1920 - 100 - 130) / 2.0f));
    EXPECT_THAT(RectOf("Over").Size(), IsAbout(1080, 1880));

    // Destroying a cover and deactivating it must both give the space back, down to the notch of
    // 40.
    Named("Banner").Destroy();
    Named("TopBanner").SetActive(false);
    driver->RunFrames(1);
    EXPECT_THAT(RectOf("Under").Size(), IsAbout(1080, 1880));
}

TEST_F(LayoutTest, AShrinkingBoxFitsItsParentAndNeverGrows) {
    Show(R"({"use": "Prefabs/UI/Kit/Box", "name": "Room", "size": [900, 600], "children": [
              {"use": "Prefabs/UI/Kit/Box", "name": "Cards", "size": [800, 400], "components": {
                "VerticalLayout": {"fitContent": true}, "ShrinkToFit": {}}, "children": [
                {"use": "Prefabs/UI/Kit/Box", "size": [800, 1000]}, {"use": "Prefabs/UI/Kit/Box", "size": [800, 200]}]}]})");
    driver->RunFrames(1);
    // The layout first raises the height of Cards from 400 to 1000 + 200 = 1200. The scale is then
    // the smaller of 900 / 800 and 600 / 1200, so 0.5; the authored 400 would have fitted
    // unshrunk.
    EXPECT_THAT(Named("Cards").LocalScale(), IsAbout(0.5f, 0.5f));
    RectOf("Room").SetSize({3000, 3000});
    driver->RunFrames(1);
    // The room would now allow a factor of 3000 / 1200 = 2.5, but the scale stops at 1.
    EXPECT_THAT(Named("Cards").LocalScale(), IsAbout(1, 1));
}

TEST_F(LayoutTest, CanvasesDrawInOrderThroughMasksAndGroups) {
    // A tenth of the default size makes ten units one pixel and keeps the screenshots small.
    Screen::Resize({108, 192});
    Show(R"({"use": "Prefabs/UI/Kit/Screen", "name": "Nested", "sortingOrder": 5, "children": [
              {"anchor": "TopEdge", "size": 200, "components": {"Image": {"color": "#00ff00"}}}]},
            {"use": "Prefabs/UI/Kit/Backdrop", "color": "#ff0000"},
            {"size": 400, "components": {"Mask": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
              {"size": 3000, "components": {"Image": {"color": "#0000ff"}}}]},
            {"at": [0, -700], "scale": 100, "components": {"SpriteRenderer": {"sprite": "Pictures/UI/Circle"}}})");
    const Bitmap picture = TakeScreenshot();
    // Rows count down from the top of the picture. Nested comes first in the JSON, yet its order
    // of 5 puts its green band, 200 units or 20 rows high, over the red backdrop.
    EXPECT_EQ(picture.At(54, 10), Pixel::Of({0, 1, 0}));
    // The blue image is 3000 units wide, but the mask of 400 cuts it to rows 76 to 116, so row 60
    // stays red.
    EXPECT_EQ(picture.At(54, 60), Pixel::Of({1, 0, 0}));
    // Blue at alpha 0.5 over red leaves about half of each, 127.5 of 255; the tolerance covers
    // rounding.
    EXPECT_NEAR(picture.At(54, 96).r, 128, 2);
    EXPECT_NEAR(picture.At(54, 96).b, 128, 2);
    // The circle lies 700 units below the centre, at row 96 + 70 = 166.
    EXPECT_EQ(picture.At(54, 166), Pixel::Of(Color::White()));

    On<Canvas>("Nested").SetEnabled(false);
    EXPECT_EQ(TakeScreenshot().At(54, 10), Pixel::Of({1, 0, 0}));
}

}  // namespace

}  // namespace gridlash
