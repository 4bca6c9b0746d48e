/*
 * Draws small scenes into memory and compares colours at world points, filled pixels and device
 * calls with values worked out by hand. The fixture fixes the scale at 10 pixels to a unit, on
 * which the numbers in the tests rest. Where the look matters, ColorAt takes a screenshot; where
 * the cost matters, DrawFrame gets a device made by the test. Counts last as long as their device,
 * so sharing one between frames or making a new one for each case is part of the test. The
 * particle tests let time pass with Wait before they look.
 */
#include <functional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

/// Keeps the textures that it was asked to draw into.
struct PictureDevice : MemoryDevice {
    void Begin(const Texture& target, Pixel background) override {
        // A target that converts to false stands for the screen and is skipped. A texture is
        // listed once however often it is begun, so the length of the list tells how many
        // different ones were used.
        if (target && std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
        MemoryDevice::Begin(target, background);
    }
    std::vector<Texture> targets;
};

/// A camera that sees 10 x 10 units, and a template "Square" of one unit.
class DrawingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AddAsset("Square.svg",
                 R"(<svg width="100" height="100"><path d="M0 0H100V100H0z" fill="#fff"/></svg>)");
        AddAsset("Square.json", R"({"components": {"SpriteRenderer": {"sprite": "Square"}}})");
        // The camera below sees 5 units up and 5 down from its centre, so 100 pixels for 10 units
        // make 10 pixels to a unit, and a shift of 0.1 is one pixel.
        Screen::Resize({100, 100});
        // This loop has to run before the new camera is spawned, or it would switch that one off
        // too.
        for (Camera* other : Camera::All()) other->SetEnabled(false);
        camera = Spawn(R"({"components": {"Camera": {"orthographicSize": 5, "cullingMask": ["Default"]}}})")
                     .Get<Camera>();
    }

    // Screen points count upwards from the bottom while bitmap rows count down from the top, hence
    // 99 - y: with the camera at the origin, {0, 0} is screen point (50, 50) and row 49. The text
    // is cut to #rrggbb, so alpha takes no part. The point has to lie on the screen.
    std::string ColorAt(Vec2 point) const {
        const glm::ivec2 pixel(camera->WorldToScreen(point));
        return TakeScreenshot().At(pixel.x, 99 - pixel.y).ToColor().ToString().substr(0, 7);
    }

    // The fields are the inside of a JSON object without its braces, such as "rate": 20.
    ParticleSystem& SpawnParticles(const std::string& fields) {
        return Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}").Require<ParticleSystem>();
    }

    Camera* camera = nullptr;
};

TEST_F(DrawingTest, OrderDecidesThenTheTreeAndAGroupSortsAsOne) {
    Object& root = Spawn(R"({"children": [
        {"name": "Figure", "components": {"SortingGroup": {"sortingOrder": 1}}, "children": [
            {"use": "Square", "color": "#ff0000", "sortingOrder": 99},
            {"use": "Square", "color": "#00ff00", "sortingOrder": 98}]},
        {"use": "Square", "name": "First", "color": "#0000ff", "sortingOrder": 2},
        {"use": "Square", "name": "Second", "color": "#ffff00", "sortingOrder": 2},
        {"use": "Square", "color": "#00ffff"}]})");
    // Second and First share order 2 and beat the group's 1, and Second wins as the later one in
    // the tree. With both gone the group shows, and the orders in it count only among its own
    // members: red with 99 lies over green with 98, though green comes later. The square without
    // an order stays beneath.
    EXPECT_EQ(ColorAt({0, 0}), "#ffff00");
    root.FindChild("Second")->SetActive(false);
    EXPECT_EQ(ColorAt({0, 0}), "#0000ff");
    root.FindChild("First")->Require<Renderer>().SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0}), "#ff0000");
}

TEST_F(DrawingTest, APictureHangsOnItsPivotAndFlipsAboutIt) {
    AddAsset("Flag.svg", R"(<svg width="200" height="100" data-pivot="0 0">
        <path d="M0 0H200V50H0z" fill="#f00"/><path d="M0 50H200V100H0z" fill="#00f"/></svg>)");
    auto& flag = Spawn(R"({"use": "Square", "sprite": "Flag", "at": [1, 2]})").Require<SpriteRenderer>();
    camera->Owner().SetPosition({2, 1});
    // With the centre at (2, 1) and 5 units to each side, the bottom right corner is (2 + 5, 1 -
    // 5).
    EXPECT_EQ(camera->ScreenToWorld({100, 0}), Vec2(7, -4));
    // The flag is 200 x 100 pixels, or 2 x 1 units, and its lower left corner hangs on (1, 2). It
    // covers x from 1 to 3 and y from 2 to 3, with red in the upper half because SVG counts y
    // downwards.
    EXPECT_EQ(ColorAt({2.5f, 2.75f}), "#ff0000");
    EXPECT_EQ(ColorAt({2.5f, 2.25f}), "#0000ff");

    flag.flipX = true;
    // Mirrored about the pivot at x = 1, the range 1 to 3 becomes -1 to 1, so the old place shows
    // the background.
    EXPECT_EQ(ColorAt({2.5f, 2.75f}), "#000000");
    EXPECT_EQ(ColorAt({-0.5f, 2.75f}), "#ff0000");
    EXPECT_EQ(flag.Bounds(), (Rect{{-1, 2}, {1, 3}}));
}

TEST_F(DrawingTest, ACameraDrawsItsLayersIntoATransparentTexture) {
    Object& rig = Spawn(R"({"components": {"Camera": {
        "orthographicSize": 1, "cullingMask": ["CharacterView"], "backgroundColor": "#00000000", "depth": -1,
        "targetTexture": {"name": "Portrait", "size": [32, 32]}}},
        "children": [{"use": "Square", "layer": "CharacterView", "color": "#ff0000"}]})");
    Spawn(R"({"use": "Square", "at": [3, 3], "size": 4, "color": "#00ff00", "sortingOrder": -1})");
    auto& view = Spawn(R"({"use": "Square", "at": [3, 3], "size": 4})").Require<SpriteRenderer>();
    view.sprite = Sprite(FromJson<RenderTexture>("Portrait"));

    EXPECT_EQ(Camera::Main(), camera);
    // The rig's camera sees 2 x 2 units, so its red square of one unit fills the middle half of
    // the width and height. Shown 4 units wide at (3, 3), red spans 2 to 4, while 1.3 falls on the
    // transparent rim and lets the green square behind show. The origin stays black, since the
    // main camera leaves out the layer CharacterView.
    EXPECT_EQ(ColorAt({0, 0}), "#000000");
    EXPECT_EQ(ColorAt({3, 3}), "#ff0000");
    EXPECT_EQ(ColorAt({1.3f, 1.3f}), "#00ff00");
    rig.Children().front()->SetActive(false);
    // An empty view must leave the texture transparent again; red kept from the last drawing would
    // hide the green.
    EXPECT_EQ(ColorAt({3, 3}), "#00ff00");
}

TEST_F(DrawingTest, ACameraDrawsIntoItsTextureOnlyInFramesThatShowIt) {
    struct CountingDevice : MemoryDevice {
        void Begin(const Texture& target, Pixel background) override {
            if (target) ++targetsBegun;
            MemoryDevice::Begin(target, background);
        }
        int targetsBegun = 0;
    };
    Spawn(R"({"components": {"Camera": {
        "orthographicSize": 1, "cullingMask": ["CharacterView"], "backgroundColor": "#00000000",
        "targetTexture": {"name": "Portrait", "size": [32, 32]}}},
        "children": [{"use": "Square", "layer": "CharacterView", "color": "#ff0000"}]})");
    Object& view = Spawn(R"({"use": "Square", "at": [3, 3], "size": 4})");
    auto& renderer = view.Require<SpriteRenderer>();
    renderer.sprite = Sprite(FromJson<RenderTexture>("Portrait"));

    // Each call takes a new device and draws two frames, so 2 means that the texture was begun in
    // both. The changes add up from call to call: the view is still off the screen when its alpha
    // returns to 1.
    const auto framesDrawingIt = [&](auto change) {
        change();
        CountingDevice device;
        DrawFrame(device);
        DrawFrame(device);
        return device.targetsBegun;
    };
    EXPECT_EQ(framesDrawingIt([] {}), 2);
    EXPECT_EQ(framesDrawingIt([&] { renderer.color.a = 0; }), 0);
    EXPECT_EQ(framesDrawingIt([&] { view.SetPosition({30, 30}); }), 0) << "off the screen";
    EXPECT_EQ(framesDrawingIt([&] { renderer.color.a = 1; }), 0);
    EXPECT_EQ(framesDrawingIt([&] { view.SetPosition({3, 3}); }), 2);
    EXPECT_EQ(framesDrawingIt([&] { view.SetActive(false); }), 0);
    view.SetActive(true);
    // Back in view, the texture must be filled again in the very frame that shows it.
    EXPECT_EQ(ColorAt({3, 3}), "#ff0000");
}

TEST_F(DrawingTest, ACameraDrawsItsTextureInTheStepThatHoldsTheSizeShownAtRest) {
    Spawn(R"({"components": {"Camera": {
        "orthographicSize": 1, "cullingMask": ["CharacterView"], "backgroundColor": "#00000000",
        "targetTexture": {"name": "Shown", "size": [128, 128]}}},
        "children": [{"use": "Square", "layer": "CharacterView", "size": 4, "color": "#ff0000"}]})");
    Object& view = *Spawn(R"({"components": {"Canvas": {"referenceSize": [100, 100]}}, "children": [
        {"name": "View", "components": {"RectTransform": {"size": 40}, "RawImage": {"texture": "Shown"}}}]})")
                        .FindChild("View");
    const RenderTexture texture = FromJson<RenderTexture>("Shown");
    struct Case {
        const char* shown;
        float size;
        float scale;
        float drawnAt;
    };
    // The steps below 128 are 91, 64, 46, 32 and 23.
    const std::vector<Case> cases{{"at rest", 40, 1, 46},
                                  {"growing as it comes in", 40, 0.1f, 46},
                                  {"larger", 70, 1, 91},
                                  {"larger than the texture", 200, 0.5f, 128},
                                  {"smaller again", 30, 1, 32}};
    for (const Case& test : cases) {
        view.Require<RectTransform>().SetSize(Vec2(test.size));
        view.SetLocalScale(Vec2(test.scale));
        MemoryDevice device;
        DrawFrame(device);
        // The texture takes the smallest step that holds the size before the object's own scale:
        // 40 gives 46 even at scale 0.1, so growing in does not change the texture from frame to
        // frame. A size of 200 is capped at the 128 that the texture was given.
        EXPECT_EQ(texture.Size(), Vec2(test.drawnAt)) << test.shown;
        // What shows is cut off at the 100 pixels of the screen. The square of 4 units overfills
        // the camera's view of 2, so the texture counts in full: at rest the sum is 40 x 40 + 46 x
        // 46 = 3716.
        const double shownPixels =
            std::min(test.size * test.scale, 100.0f) * std::min(test.size * test.scale, 100.0f);
        EXPECT_NEAR(device.PixelsSent(), shownPixels + test.drawnAt * test.drawnAt, 0.01) << test.shown;
        EXPECT_EQ(ColorAt({0, 0}), "#ff0000") << test.shown;
    }
}

TEST_F(DrawingTest, WhatAnOpaqueCoverOfTheWholeScreenHidesIsNotSent) {
    struct CountingDevice : MemoryDevice {
        void Begin(const Texture& target, Pixel background) override {
            drawsTarget = static_cast<bool>(target);
            targetsBegun += drawsTarget ? 1 : 0;
            MemoryDevice::Begin(target, background);
        }
        void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) override {
            // Begin has set drawsTarget for whatever is being drawn now, so batches that go into
            // the portrait are left out of the count.
            if (!drawsTarget) ++screenBatches;
            MemoryDevice::DrawTriangles(vertices, texture, clip);
        }
        bool drawsTarget = false;
        int targetsBegun = 0;
        int screenBatches = 0;
    };
    Spawn(R"({"components": {"Camera": {
        "orthographicSize": 1, "cullingMask": ["CharacterView"], "backgroundColor": "#00000000",
        "targetTexture": {"name": "Portrait", "size": [32, 32]}}},
        "children": [{"use": "Square", "layer": "CharacterView", "color": "#ff0000"}]})");
    Spawn(R"({"use": "Square", "at": [-3, -3], "size": 2, "color": "#00ff00"})");
    Spawn(R"({"use": "Square", "at": [3, 3], "size": 4})").Require<SpriteRenderer>().sprite =
        Sprite(FromJson<RenderTexture>("Portrait"));
    // Drawn from the same picture just before the cover, it shares the cover's batch.
    auto& backdrop = Spawn(R"({"use": "Square", "size": 10, "color": "#00000080", "sortingOrder": 4})")
                         .Require<SpriteRenderer>();
    auto& cover = Spawn(R"({"use": "Square", "size": 10, "color": "#2040ff", "sortingOrder": 5})")
                      .Require<SpriteRenderer>();

    struct Case {
        const char* cover;
        std::function<void()> make;
        bool hides;
    };
    const std::vector<Case> cases{{"whole", [] {}, true},
                                  {"in tiles", [&] { cover.drawMode = DrawMode::Tiled; }, true},
                                  {"over a see-through backdrop", [&] { backdrop.SetEnabled(true); }, true},
                                  {"in halves",
                                   [&] {
                                       // The two opaque halves cover y from 0 to 5 and from -5 to
                                       // 0, so they hide the screen only together.
                                       cover.size = Vec2(10, 5);
                                       cover.Owner().SetPosition({0, 2.5f});
                                       backdrop.SetEnabled(true);
                                       backdrop.size = Vec2(10, 5);
                                       backdrop.color = *Color::Parse("#2040ff");
                                       backdrop.Owner().SetPosition({0, -2.5f});
                                   },
                                   true},
                                  {"see-through", [&] { cover.color.a = 0.99f; }, false},
                                  {"a pixel short",
                                   [&] {
                                       // 0.1 units are one pixel, which leaves a single open
                                       // column at the left edge.
                                       cover.Owner().SetPosition({0.1f, 0});
                                   },
                                   false},
                                  {"turned",
                                   [&] {
                                       // At 12 units the square still covers the screen when
                                       // turned by one degree, yet a turned cover is expected not
                                       // to count as hiding.
                                       cover.Owner().SetRotation(1);
                                       cover.size = Vec2(12);
                                   },
                                   false}};
    for (const Case& test : cases) {
        // The cases share one cover and one backdrop, and the changes of the case before would
        // otherwise stay. The reset therefore touches all that a case may alter and has to come
        // before make.
        cover.drawMode = DrawMode::Simple;
        cover.color.a = 1;
        cover.size = Vec2(10);
        cover.Owner().SetPosition({0, 0});
        cover.Owner().SetRotation(0);
        backdrop.SetEnabled(false);
        backdrop.size = Vec2(10);
        backdrop.color = *Color::Parse("#00000080");
        backdrop.Owner().SetPosition({0, 0});
        test.make();
        CountingDevice device;
        DrawFrame(device);
        // With everything beneath left out, only the batch of the cover remains. The portrait's
        // texture is then not begun either, because nothing on the screen shows it.
        EXPECT_EQ(device.screenBatches == 1, test.hides) << test.cover;
        EXPECT_EQ(device.targetsBegun, test.hides ? 0 : 1) << test.cover << ": the portrait under it";
        if (test.hides) {
            EXPECT_EQ(ColorAt({3, 3}), "#2040ff") << test.cover;
            EXPECT_EQ(ColorAt({-3, -3}), "#2040ff") << test.cover;
        }
    }
}

/// The most that any channel of one bitmap differs from the other.
int LargestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    // The count comes from the first bitmap, so the other must hold at least as many pixels.
    for (std::size_t index = 0; index < one.pixels.size(); ++index) {
        const Pixel a = one.pixels[index];
        const Pixel b = other.pixels[index];
        for (const int difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a})
            largest = std::max(largest, std::abs(difference));
    }
    return largest;
}

TEST_F(DrawingTest, LayersThatStandStillAreSentAsOnePictureThatLooksTheSame) {
    // Three see-through layers over an opaque ground, each the size of the screen, between two squares that
    // move from frame to frame.
    Spawn(R"({"use": "Square", "size": 10, "color": "#3a6f9c", "sortingOrder": 0})");
    auto& below = Spawn(R"({"use": "Square", "size": 2, "color": "#f0483e", "sortingOrder": 1})")
                      .Require<SpriteRenderer>();
    std::vector<SpriteRenderer*> layers;
    for (const char* color : {"#ffd23f60", "#1d244099", "#56c44733"}) {
        layers.push_back(
            &Spawn(fmt::format(R"({{"use": "Square", "size": 10, "color": "{}", "sortingOrder": 2}})", color))
                 .Require<SpriteRenderer>());
    }
    auto& above = Spawn(R"({"use": "Square", "size": 2, "color": "#ffffffc0", "sortingOrder": 3})")
                      .Require<SpriteRenderer>();

    struct Case {
        const char* what;
        bool belowMoves;
        int largestDifference;
        double stillSent;
    };
    // All that lies at the bottom stands still: its picture starts from the background, as the screen does.
    // Above a square that moves, the still layers are laid over it as one, which may round a channel by one.
    // Once the picture is drawn, the squares are sent, the picture, and in the middle the ground as well.
    const double square = 0.04;
    // Costs are counted in screens: a square of 2 x 2 units is 4 of 100, or 0.04. The still layers
    // thus lead to 1.04 at the bottom and 2.08 in the middle.
    for (const Case& test :
         {Case{"at the bottom", false, 0, 1 + square}, Case{"in the middle", true, 1, 2 + 2 * square}}) {
        // The case before leaves this alpha at 0.5; 0.6 is what the layer was spawned with, as
        // hexadecimal 99 is 153 of 255.
        layers[1]->color.a = 0.6f;
        // The eight frames share one device because its stored picture has to last from frame to
        // frame; the next case starts with a new one.
        PictureDevice device;
        std::vector<double> sent;
        for (int frame = 0; frame < 8; ++frame) {
            above.Owner().SetPosition({frame * 0.5f - 2, 1});
            if (test.belowMoves) below.Owner().SetPosition({2 - frame * 0.5f, -1});
            // A layer that changes is drawn anew, and then stands still again.
            if (frame == 5) layers[1]->color.a = 0.5f;
            const double before = device.PixelsSent();
            DrawFrame(device);
            // PixelsSent adds up over the life of the device, so a frame's share is a difference,
            // here divided by the pixels of a screen.
            sent.push_back((device.PixelsSent() - before) / (100 * 100));
            EXPECT_LE(LargestDifference(device.ScreenPixels(), TakeScreenshot()), test.largestDifference)
                << test.what << ", frame " << frame;
        }
        // The first frame sends everything; the second has the picture drawn as well; from the third on it
        // is sent in the place of the layers, until one of them changes.
        const double whole = 4 + 2 * square;
        // The ground, three layers and two squares make 4.08, and the frame that also draws the
        // picture sends 5.08.
        EXPECT_NEAR(sent[0], whole, 0.01) << test.what;
        EXPECT_NEAR(sent[1], whole + 1, 0.01) << test.what;
        // Frame 5 changes a layer and frame 6 follows with the picture still to be renewed, so
        // neither belongs here; frame 7 must be back at the lower figure.
        for (const int frame : {2, 3, 4, 7})
            EXPECT_NEAR(sent[frame], test.stillSent, 0.01) << test.what << ", frame " << frame;
        EXPECT_GE(sent[5], whole - 0.01) << test.what;
        EXPECT_EQ(device.targets.size(), 1) << test.what << ": the picture drawn anew reuses the texture";
    }
}

TEST_F(DrawingTest, APictureOfLayersThatStandStillHoldsOnlyTheirBoundsAndShowsThemInPlace) {
    // Three see-through squares off the centre stand still over one that moves across the ground.
    Spawn(R"({"use": "Square", "size": 10, "color": "#3a6f9c", "sortingOrder": 0})");
    auto& moving = Spawn(R"({"use": "Square", "size": 2, "color": "#f0483e", "sortingOrder": 1})");
    for (const char* color : {"#ffd23f60", "#1d244099", "#56c44733"}) {
        Spawn(fmt::format(R"({{"use": "Square", "size": 2, "at": [2.5, 1.5], "color": "{}",
                               "sortingOrder": 2}})",
                          color));
    }
    PictureDevice device;
    double sent = 0;
    for (int frame = 0; frame < 6; ++frame) {
        moving.SetPosition({frame * 0.5f - 2, 1.5f});
        const double before = device.PixelsSent();
        DrawFrame(device);
        // The value of the last frame is what remains after the loop, by which time the picture
        // stands in for the three squares.
        sent = (device.PixelsSent() - before) / (100 * 100);
        EXPECT_LE(LargestDifference(device.ScreenPixels(), TakeScreenshot()), 1) << "frame " << frame;
    }
    // An ASSERT stops the test here if the list is empty, as its first entry is read next.
    ASSERT_EQ(device.targets.size(), 1);
    EXPECT_LT(device.targets[0].Size().x * device.targets[0].Size().y, 100 * 100 / 2)
        << "a picture of 20 x 20 pixels needs no texture of the screen";
    const double square = 0.04;
    // Sent one by one, the three still squares would raise the sum from 1.08 to 1.16.
    EXPECT_NEAR(sent, 1 + square + square, 0.01) << "the ground, the moving square and the picture";
}

TEST_F(DrawingTest, TheDeviceCountsThePixelsThatItFillsOnTheScreenAndInTextures) {
    auto& square = Spawn(R"({"use": "Square", "size": 4})").Require<SpriteRenderer>();
    struct Case {
        const char* square;
        Vec2 at;
        float degrees;
        double pixels;
    };
    // The screen is 100 pixels wide, 10 to a unit.
    const std::vector<Case> cases{{"inside", {0, 0}, 0, 1600},
                                  {"half off the screen", {5, 0}, 0, 800},
                                  {"in a corner, turned", {5, 5}, 45, 400},
                                  {"off the screen", {30, 0}, 0, 0}};
    // The square is 40 x 40 = 1600 pixels. Centred on the right edge, half of it is left. Centred
    // on a corner and turned by 45 degrees, it is cut along both diagonals and a quarter is left,
    // 400, with a margin of 240 for the fringe.
    for (const Case& test : cases) {
        square.Owner().SetPosition(test.at);
        square.Owner().SetRotation(test.degrees);
        MemoryDevice device;
        DrawFrame(device);
        // A turned square gets a fringe of a pixel along its slanted sides.
        EXPECT_NEAR(device.PixelsSent(), test.pixels, test.degrees == 0 ? 0.01 : 4 * 40 * 1.5) << test.square;
    }

    Spawn(R"({"components": {"Camera": {
        "orthographicSize": 1, "cullingMask": ["CharacterView"], "backgroundColor": "#00000000",
        "targetTexture": {"name": "Portrait", "size": [32, 32]}}},
        "children": [{"use": "Square", "layer": "CharacterView", "size": 4}]})");
    square.sprite = Sprite(FromJson<RenderTexture>("Portrait"));
    square.Owner().SetPosition({0, 0});
    square.Owner().SetRotation(0);
    MemoryDevice device;
    DrawFrame(device);
    // The square inside the portrait is wider than its camera's view and is cut at the texture's
    // edge, which gives 1024 pixels and 2624 in all.
    EXPECT_NEAR(device.PixelsSent(), 1600 + 32 * 32, 0.01) << "the portrait fills all its texture";
}

TEST_F(DrawingTest, ParticlesFlyLikeThrownThingsAndStayBehindTheirEmitter) {
    ParticleSystem& system = SpawnParticles(R"("bursts": [{"count": 1}], "arc": 0, "startSpeed": 4,
        "startLifetime": 2, "gravityModifier": 0.5, "startSize": 0.4)");
    Wait(0.5);
    system.Owner().SetPosition({-3, 3});
    Wait(0.5);
    // After one second at speed 4 the particle is 4 units to the right and has fallen by half of
    // 0.5 x 9.81, which is 9.81 / 4. The emitter's move halfway through must not carry it along.
    EXPECT_EQ(ColorAt({4, -9.81f / 4}), "#ffffff");
}

TEST_F(DrawingTest, ParticlesFollowRateSwitchStopAndClear) {
    // A lifetime of 10 seconds outlasts the six seconds of this test, so no particle dies of age
    // and the counts show emission alone. Switching emission off or calling Stop holds the count,
    // while Clear empties it.
    ParticleSystem& system = SpawnParticles(R"("loop": true, "rate": 20, "startLifetime": 10)");
    const auto countAfterASecond = [&] {
        Wait(1);
        return system.ParticleCount();
    };
    EXPECT_NEAR(countAfterASecond(), 20, 1);
    system.emissionEnabled = false;
    EXPECT_NEAR(countAfterASecond(), 20, 1);
    system.emissionEnabled = true;
    EXPECT_NEAR(countAfterASecond(), 40, 1);
    system.Stop();
    EXPECT_NEAR(countAfterASecond(), 40, 1);
    system.Clear();
    EXPECT_EQ(countAfterASecond(), 0);
    system.Play();
    EXPECT_NEAR(countAfterASecond(), 20, 1);
}

TEST_F(DrawingTest, AHeldBackEffectWaitsForPlayAndGoesWithItsLastParticle) {
    const Handle<Object> effect = &Spawn(R"({
        "components": {"ParticleSystem": {"duration": 0.1, "playOnEnable": false, "destroyWhenFinished": true}},
        "children": [{"components": {"ParticleSystem": {"duration": 0.1, "bursts": [{"count": 5}]}}}]})");
    const auto& child = effect->Children().front()->Require<ParticleSystem>();
    Wait(0.5);
    ASSERT_TRUE(effect);
    EXPECT_EQ(child.ParticleCount(), 0);

    effect->Require<ParticleSystem>().Play();
    // The burst's particles last for about a second: all five are there at 0.9 and gone by 1.1.
    // The parent has to wait for them although its own duration is 0.1. The reference to the child
    // must not be used once the effect is gone.
    Wait(0.9);
    ASSERT_TRUE(effect);
    EXPECT_EQ(child.ParticleCount(), 5);
    Wait(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(DrawingTest, EveryEffectShowsSomethingAndLeavesTheGamesChanceAlone) {
    const Bitmap empty = TakeScreenshot();
    // This is a copy of the game's generator, taken before the effects run. Had one of them drawn
    // a number from the shared generator, the two would no longer give the same next value at the
    // end.
    RandomGenerator untouched = Random();
    for (const std::string& path : Resources::List("Prefabs/Effects", ".json")) {
        const Handle<Object> effect = &Template(path).Create();
        if (auto* system = effect->Get<ParticleSystem>()) {
            system->Play();
            Wait(0.2);
            EXPECT_TRUE(TakeScreenshot().pixels != empty.pixels) << path;
            // The flag is read before the wait, since an effect that destroys itself takes the
            // system with it.
            const bool endsItself = system->destroyWhenFinished;
            Wait(system->duration);
            EXPECT_EQ(!effect, endsItself) << path;
        }
        // Effects that do not end themselves, or have no particle system at their root, are
        // removed here so that they do not stay in the next one's picture.
        if (effect) effect->Destroy();
        Wait(0.1);
    }
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(DrawingTest, EveryPictureOfTheGameCanBeDrawn) {
    for (const std::string& path : Resources::List("Pictures", ".svg")) {
        // Loading and drawing both lie inside the check, so a picture that can be read but not
        // drawn fails too, and the path tells which one it was.
        EXPECT_NO_THROW(Sprite::Load(path).TextureFor(Vec2(16))) << path;
    }
}

}  // namespace
}  // namespace gridlash
