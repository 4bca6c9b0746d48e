/*
 * Checks how canvases and interface elements fit themselves to screen shape, notch and content,
 * and how small decorations move over time. The adaptation tests set the screen first and build
 * the panel afterwards, then run a frame, since scaling and fitting are done by then. The expected
 * numbers come from comparing the screen's shape with 1080 by 1920, where elements keep their
 * scale. The decoration tests measure sizes and angles at chosen moments instead.
 */
#include "engine/ui/Canvas.h"
#include "screens/common/CustomElementScaler.h"
#include "screens/common/NotchAdjustments.h"
#include "screens/common/UI_FoldoutPanel.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

using ScreenAdaptationTest = UiTest;
using DecorationsTest = UiTest;

TEST_F(ScreenAdaptationTest, CanvasesAndElementsScaleByTheScreensShape) {
    const struct {
        Vec2 screen;
        const char* fields;
        // The canvas matches width (0) on the tall shapes and height (1) on the 3:4 one.
        float match;
        // The ratio of the shapes gives the scale: 0.5625 / 0.75 = 0.75, and ResizeBigger inverts
        // it to 1.3333, capped at 1 unless the cap is ignored. For 1080 by 2340 it is 0.4615 /
        // 0.5625 = 0.8205, inverted 1.2188. A multiplier of 0.1 would give 0.082, so the lower
        // limit of 0.3 applies. With a minimum of 3 above a maximum of 2, the maximum wins. At the
        // reference shape the multipliers have no effect.
        float scale;
    } cases[] = {
        {{1080, 1920}, R"("multiplierThinScale": 0.5, "multiplierThickScale": 0.5)", 0, 1},
        {{1536, 2048}, "", 1, 0.75f},
        {{1536, 2048}, R"("resizeMode": "ResizeBigger")", 1, 1},
        {{1536, 2048}, R"("resizeMode": "ResizeBigger", "ignoreThinMaxScale": true)", 1, 1.3333f},
        {{1080, 2340}, "", 0, 0.8205f},
        {{1080, 2340}, R"("resizeMode": "ResizeBigger", "maxThickScale": 2)", 0, 1.2188f},
        {{1080, 2340}, R"("multiplierThickScale": 0.1)", 0, 0.3f},
        {{1080, 2340}, R"("minThickScale": 3, "maxThickScale": 2)", 0, 2},
    };
    for (const auto& [screen, fields, match, scale] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} {}", screen.x, screen.y, fields));
        Screen::Resize(screen);
        Object& root =
            Show(fmt::format(R"({{"components": {{"CustomElementScalerThickAndThin": {{{}}}}}}})", fields));
        EXPECT_EQ(root.Require<Canvas>().Match(), match);
        driver->RunFrames(1);
        EXPECT_THAT(root.Children()[0]->LocalScale(), IsAbout(scale, scale));
        // The scaler removes itself once it has done its work, so a later resize will not scale
        // the element again.
        EXPECT_FALSE(root.GetInChildren<CustomElementScalerThickAndThin>());
    }
}

TEST_F(ScreenAdaptationTest, AScalerWithoutACanvasComplainsAndKeepsTheScale) {
    Object& stray = Spawn(
        R"({"scale": 2, "components": {"CustomElementScaler": {}, "CustomElementScalerThickAndThin": {}}})");
    // Each scaler reports its own error, in this order, and the scale of 2 set in the JSON
    // survives.
    driver->RunFrames(1);
    EXPECT_THAT(errors, testing::ElementsAre("CustomElementScaler need CanvasScaler to work",
                                             "CustomElementScalerThickAndThin need CanvasScaler to work"));
    EXPECT_THAT(stray.LocalScale(), IsAbout(2, 2));
}

TEST_F(ScreenAdaptationTest, OnlyANotchMovesThingsDown) {
    for (const bool notch : {false, true}) {
        // The notch is set before the panel is built. Without one, all elements must stay exactly
        // where the JSON put them.
        Screen::SetNotch(notch ? 40 : 0);
        Object& root = Show(R"(
            {"use": "Prefabs/UI/Kit/Box", "name": "Top", "anchor": "Top", "at": [5, -10],
             "components": {"LevelPickerNotchAdjustment": {"notchAdjustmentImage": "Filler"}}, "children": [{"name": "Filler", "active": false}]},
            {"use": "Prefabs/UI/Kit/Box", "name": "Logo", "at": [5, -10], "components": {"MainMenuLogoNotchAdjustment": {}}},
            {"use": "Prefabs/UI/Kit/Box", "name": "Lives"}, {"use": "Prefabs/UI/Kit/Box", "name": "Shots"})",
                            R"("GameRoomUINotchAdjustment": {"characterLifesRectTransform": "Lives"})");
        // "Lives" is wired through the component's field, "Shots" is handed over in the call; both
        // must move by the same 90.
        root.Require<GameRoomUINotchAdjustment>().AdjustGameRoomToNotch(&RectOf("Shots"));
        for (const char* name : {"Lives", "Shots"})
            EXPECT_THAT(RectOf(name).AnchoredPosition(), IsAbout(0, notch ? -90 : 0));
        EXPECT_THAT(RectOf("Top").AnchoredPosition(), IsAbout(5, notch ? -100 : -10));
        // The logo moves by 332, from -10 to -342, far more than the 90 of the other elements.
        EXPECT_THAT(RectOf("Logo").AnchoredPosition(), IsAbout(5, notch ? -342 : -10));
        EXPECT_EQ(Named("Filler").IsActive(), notch);
        root.Destroy();
        driver->RunFrames(1);
    }
}

TEST_F(ScreenAdaptationTest, APanelGrowsWithItsChildUntilTheScreenIsFull) {
    Show(R"json({"use": "Prefabs/UI/Kit/Box", "size": 420}, {"name": "Full", "active": false},
                {"name": "Panel", "size": 100, "components": {"FitRectToChild": {"onChildReachedMaxSize": ["Full:Object.SetActive(true)"]}},
                 "children": [{"use": "Prefabs/UI/Kit/Box", "name": "Child", "size": 700}]})json");
    driver->RunFrames(1);
    // Only the height follows the child; the panel keeps its own width of 100.
    EXPECT_THAT(RectOf("Panel").Size(), IsAbout(100, 700));
    EXPECT_FALSE(Named("Full").IsActive());

    RectOf("Child").SetHeight(4000);
    for (int frame = 0; frame < 2; ++frame) {
        // Switched off again before each frame, so finding it on both times shows that the event
        // is raised in every frame spent at the limit. That limit is 1500, which with the 420 of
        // the box above makes 1920.
        Named("Full").SetActive(false);
        driver->RunFrames(1);
        EXPECT_THAT(RectOf("Panel").Size(), IsAbout(100, 1500));
        EXPECT_TRUE(Named("Full").IsActive());
    }
}

TEST_F(DecorationsTest, AFoldoutWorksWhilePausedAndIgnoresASecondUnfold) {
    Show(R"({"use": "Prefabs/UI/Kit/Box", "components": {"UI_FoldoutPanel":
              {"foldRectTransform": ".", "FoldedPanelSize": 100, "UnfoldedPanelSize": [100, 500]}}})");
    auto& foldout = On<UI_FoldoutPanel>("Box");
    // Game time stands still from here on, so the movement must run on unscaled time.
    Time::SetScale(0);
    driver->RunFrames(1);
    foldout.UnfoldPanel();
    Wait(0.2);
    // Comes while the first unfold is running. Were it to start over, the panel would not be
    // unfolded 0.15 s later.
    foldout.UnfoldPanel();
    Wait(0.15);
    EXPECT_TRUE(foldout.IsUnfolded());
    foldout.FoldPanel();
    Wait(0.35);
    EXPECT_THAT(RectOf("Box").Size(), IsAbout(100, 100));
}

TEST_F(DecorationsTest, AnElementSpinsAndSquashesAtIntervals) {
    Object& element = Spawn(R"({"scale": 2, "components": {"UI_SquishingTransform": {"targetTransform": "."},
                                "UI_RotatingElement": {"rotationDirection": [0, 0, -5], "rotationSpeed": 100}}})");
    Wait(0.9);
    // 100 degrees a second for 0.9 s makes 90. The -5 supplies only the axis and the sign; its
    // size does not speed up the turn.
    EXPECT_NEAR(element.LocalRotation(), -90, 0.01f);
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(element.LocalScale(), IsAbout(2, 2));
        // A squash peaks 0.28 s after the rest, a tenth wider and a tenth lower than the scale of
        // 2. With the 1.12 s below, a round lasts 1.4 s, and the second must start from the same
        // rest scale.
        Wait(0.28);
        EXPECT_NEAR(element.LocalScale().x, 2.2f, 0.03f);
        EXPECT_NEAR(element.LocalScale().y, 1.8f, 0.03f);
        Wait(1.12);
    }
}

}  // namespace

}  // namespace gridlash
