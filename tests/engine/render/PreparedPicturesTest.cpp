#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Font.h"
#include "engine/render/PreparedPictures.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRule.h"
#include "engine/ui/ScrollView.h"
#include "support/TestPool.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

constexpr std::string_view ring =
    R"(<svg width="100" height="100"><circle cx="50" cy="50" r="40" fill="none" stroke="#2f7df6" stroke-width="9"/></svg>)";

/// Pictures prepared beside the frame, on a reference screen.
class PreparedPicturesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"Ring", "Twin", "Other", "Faded", "Off", "Grown", "Seen", "Unseen", "Spark",
                                 "Shown", "Spare", "Elsewhere"}) {
            AddAsset(fmt::format("Pictures/Test/{}.svg", name), ring);
        }
    }

    static std::size_t MadeNow() { return Sprite::RastersMadeOnDemand(); }
    static std::size_t LetteredNow() { return Font::LetteringsMadeOnDemand(); }

    void WaitForTheWorkers() const { pool.WaitUntilIdle(); }
    using HeldWorkers = TestPool::Held;

    static constexpr int workers = 2;
    TestPool pool{workers};
};

TEST_F(PreparedPicturesTest, APreparedPictureIsWaitedForAndLooksLikeOneMadeThereAndThen) {
    const Sprite ring = Sprite::Load("Pictures/Test/Ring");
    const Sprite twin = Sprite::Load("Pictures/Test/Twin");
    ring.Prepare({300, 300});
    // Prepared twice, made once.
    ring.Prepare({300, 300});

    const std::size_t before = MadeNow();
    const Texture prepared = ring.TextureFor({300, 300}).texture;
    EXPECT_EQ(MadeNow(), before);
    EXPECT_EQ(ring.TextureFor({300, 300}).texture, prepared);

    const Texture madeHere = twin.TextureFor({300, 300}).texture;
    EXPECT_EQ(MadeNow(), before + 1);
    EXPECT_EQ(prepared.Size(), madeHere.Size());
    EXPECT_TRUE(prepared.Pixels().pixels == madeHere.Pixels().pixels);
}

TEST_F(PreparedPicturesTest, AFrameMakesAPreparedPictureThatNoWorkerHasBegunRatherThanWaitForTheQueue) {
    const Sprite ring = Sprite::Load("Pictures/Test/Ring");
    Texture made;
    {
        // Should the frame wait for the queue, with every worker held, the test never ends.
        const HeldWorkers held(pool);
        ring.Prepare({300, 300});
        made = ring.TextureFor({300, 300}).texture;
    }
    EXPECT_TRUE(made.Pixels().pixels ==
                Sprite::Load("Pictures/Test/Twin").TextureFor({300, 300}).texture.Pixels().pixels);
    WaitForTheWorkers();
    EXPECT_EQ(ring.TextureFor({300, 300}).texture, made) << "and the worker, coming to it, left it alone";
}

TEST_F(PreparedPicturesTest, APictureThatCannotBeMadeRaisesItsErrorWhereverItIsShownAndNowhereElse) {
    RasterCache<int> cache(5);
    const auto broken = []() -> Texture { throw ContentError("Pictures/Test/Broken.svg: cannot be drawn"); };
    const auto fine = [] { return Texture(Bitmap(10, 10)); };
    TaskGroup begun;
    begun.Add(cache.Begin(1, {10, 10}, RasterCache<int>::Kept::ForTheScene, broken));
    begun.Add(cache.Begin(2, {10, 10}, RasterCache<int>::Kept::ForTheScene, fine));
    while (!begun.IsDone()) std::this_thread::yield();

    // Looking for a stand-in, or making room for another, does not raise it.
    EXPECT_EQ(cache.NearestMade(0, 9, {10, 10}), 2);
    EXPECT_FALSE(cache.IsMade(1));
    EXPECT_TRUE(cache.Get(3, fine));
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_THAT([&] { cache.Get(1, fine); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("Broken.svg")))
            << shown;
    }
}

TEST_F(PreparedPicturesTest, WhatIsBegunAheadIsDroppedWhenItCannotComeUnlessTheSceneHasClaimedIt) {
    Screen::Resize({100, 100});
    using Kept = RasterCache<int>::Kept;
    RasterCache<int> cache(1);  // one screen: 10000 pixels
    // Counted by the workers.
    std::atomic<int> made = 0;
    const auto make = [&made] {
        ++made;
        return Texture(Bitmap(10, 10));
    };
    const auto side = [](float pixels) { return Vec2(pixels, 1); };
    {
        const HeldWorkers held(pool);
        // What is kept for the scene fills the budget; what comes ahead has room of its own and pushes
        // nothing out, up to a budget's worth.
        ASSERT_TRUE(cache.Begin(1, side(10000), Kept::ForTheScene, make));
        EXPECT_TRUE(cache.Begin(2, side(4000), Kept::Ahead, make));
        EXPECT_TRUE(cache.Begin(3, side(4000), Kept::Ahead, make));
        EXPECT_FALSE(cache.Begin(4, side(4000), Kept::Ahead, make)) << "beyond the budget for what may come";
        // The screen that opens prepares 2 itself, before or after what was ahead is dropped.
        const Task<Texture> claimed = cache.Begin(2, side(4000), Kept::ForTheScene, make);
        cache.DropAhead(2);
        cache.DropAhead(3);
        EXPECT_TRUE(cache.IsPrepared(2));
        EXPECT_FALSE(cache.IsPrepared(3));
        EXPECT_TRUE(cache.Begin(4, side(4000), Kept::Ahead, make)) << "room again";
        cache.DropAhead(4);
    }
    WaitForTheWorkers();
    EXPECT_EQ(made.load(), 2) << "what was dropped before a worker came to it was never made";
    EXPECT_TRUE(cache.IsMade(1) && cache.IsMade(2));

    // Made ahead and dropped, it stays until the budget needs its room, and is taken up again.
    ASSERT_TRUE(cache.Begin(5, side(4000), Kept::Ahead, make));
    WaitForTheWorkers();
    cache.DropAhead(5);
    EXPECT_TRUE(cache.Begin(5, side(4000), Kept::Ahead, make));
    WaitForTheWorkers();
    EXPECT_EQ(made.load(), 3);
}

TEST_F(PreparedPicturesTest, PreparedPicturesOutstayTheBudgetUntilTheSceneChanges) {
    Screen::Resize({100, 100});
    const Sprite ring = Sprite::Load("Pictures/Test/Ring");
    const Sprite other = Sprite::Load("Pictures/Test/Other");
    // Far over the budget of a small screen, in sizes not made before.
    const auto crowd = [&](float first) {
        for (float side = first; side < 1500; side *= 1.5f) other.TextureFor({side, side});
    };
    ring.Prepare({300, 300});
    const Texture prepared = ring.TextureFor({300, 300}).texture;
    const Sprite twin = Sprite::Load("Pictures/Test/Twin");
    const Texture shownOnce = twin.TextureFor({40, 40}).texture;

    // Long after both were last shown.
    Wait(3);
    crowd(200);
    const std::size_t before = MadeNow();
    EXPECT_EQ(ring.TextureFor({300, 300}).texture, prepared);
    EXPECT_NE(twin.TextureFor({40, 40}).texture, shownOnce) << "what was not prepared is forgotten as before";
    EXPECT_EQ(MadeNow(), before + 1);

    Play("scene Empty");
    Wait(3);
    crowd(210);
    EXPECT_NE(ring.TextureFor({300, 300}).texture, prepared);
}

/// Far over the budget of a small screen, in sizes of `other` not made before.
void Crowd(const Sprite& other, float first) {
    for (float side = first; side < 1500; side *= 1.5f) other.TextureFor({side, side});
}

TEST_F(PreparedPicturesTest, WhatAScreenCanNoLongerShowGoesFirstOnceBeyondTheBudget) {
    Screen::Resize({100, 100});
    constexpr std::string_view ring =
        R"({"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Ring", "size": 900})";
    Object& gone = Show(ring);
    Show(R"({"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Twin", "size": 900})");
    TakeScreenshot();
    Canvas::LetGoOf(gone);
    gone.Destroy();
    Wait(0.1);
    TakeScreenshot();
    Crowd(Sprite::Load("Pictures/Test/Other"), 200);

    const std::size_t before = MadeNow();
    Show(ring);
    TakeScreenshot();
    EXPECT_EQ(MadeNow(), before + 1) << "only the picture let go of is made again";
}

TEST_F(PreparedPicturesTest, NotedPicturesAndTextsWaitToBePreparedAndThoseNotShownGoWhenForgotten) {
    const Sprite shown = Sprite::Load("Pictures/Test/Shown");
    const Sprite spare = Sprite::Load("Pictures/Test/Spare");
    const Sprite elsewhere = Sprite::Load("Pictures/Test/Elsewhere");
    // Each picture comes with a line of text of its name.
    const auto prepare = [](const Sprite& picture, float side) {
        picture.Prepare({side, side});
        Font::Prepare(picture.Name(), FontWeight::Bold, side / 5, 0);
    };
    const auto show = [](const Sprite& picture, float side) {
        Font::Letter(picture.Name(), FontWeight::Bold, side / 5, 0);
        return picture.TextureFor({side, side}).texture;
    };
    const auto made = [] { return MadeNow() + Font::LetteringsMadeOnDemand(); };
    PreparedPictures coming, notComing;
    coming.Note([&] {
        prepare(shown, 300);
        prepare(spare, 200);
    });
    notComing.Note([&] { prepare(elsewhere, 300); });
    coming.Prepare();
    WaitForTheWorkers();

    const std::size_t before = made();
    const Texture prepared = show(shown, 300);
    EXPECT_EQ(made(), before);
    show(elsewhere, 300);
    EXPECT_EQ(made(), before + 2) << "what is only noted is not made";

    coming.Forget();
    EXPECT_EQ(show(shown, 300), prepared) << "what was shown stays";
    EXPECT_EQ(made(), before + 2);
    show(spare, 200);
    EXPECT_EQ(made(), before + 4) << "what was not shown is gone";
}

TEST_F(PreparedPicturesTest, ANewSizeOfAPictureMadeBeforeIsMadeBesideTheFramesWhileTheNearestStandsIn) {
    const Sprite ring = Sprite::Load("Pictures/Test/Ring");
    const Texture small = ring.TextureFor({40, 40}).texture;
    const std::size_t before = MadeNow();
    EXPECT_EQ(ring.TextureFor({600, 600}).texture, small);
    WaitForTheWorkers();
    const Texture large = ring.TextureFor({600, 600}).texture;
    ASSERT_GT(large.Size().x, small.Size().x);

    // Growing from the small one towards the large one, the large one stands in: smaller loses less.
    const Texture standIn = ring.TextureFor({300, 300}).texture;
    EXPECT_EQ(standIn, large);
    // Past the largest, the largest.
    EXPECT_EQ(ring.TextureFor({1200, 1200}).texture, large);

    WaitForTheWorkers();
    const Texture made = ring.TextureFor({300, 300}).texture;
    EXPECT_EQ(MadeNow(), before) << "nothing was made in a frame";
    ASSERT_NE(made, large);
    EXPECT_GT(made.Size().x, small.Size().x);
    EXPECT_LT(made.Size().x, large.Size().x);
    EXPECT_TRUE(made.Pixels().pixels ==
                Sprite::Load("Pictures/Test/Twin").TextureFor({300, 300}).texture.Pixels().pixels);
}

TEST_F(PreparedPicturesTest, AFigureHasWhatItsAnimationShowsLaterMadeAsTheAnimationBegins) {
    Spawn(R"({"components": {"Camera": {"orthographicSize": 2}}})");
    // Its eyes shut for a moment, 2.1 s in.
    Spawn(
        R"({"use": "Prefabs/Player/Figure", "at": [0, -1], "components": {"SkeletonAnimation": {"animationName": "gameroom_idle"}}})");
    TakeScreenshot();
    WaitForTheWorkers();
    const std::size_t before = MadeNow();
    for (int shot = 0; shot < 30; ++shot) {
        Wait(0.1);
        TakeScreenshot();
    }
    EXPECT_EQ(MadeNow(), before);
}

TEST_F(PreparedPicturesTest, AFigureKeepsItsLookUntilTheWorkersHaveMadeTheSkinThatItPutsOn) {
    Spawn(R"({"components": {"Camera": {"orthographicSize": 2}}})");
    Object& figure = Spawn(R"({"use": "Prefabs/Player/Figure", "at": [0, -1]})");
    auto& skeleton = figure.Require<SkeletonAnimation>();
    const Bitmap before = TakeScreenshot();
    WaitForTheWorkers();
    const std::size_t made = MadeNow();

    skeleton.SetSkin("skin001");
    skeleton.color = Color::Black();
    EXPECT_TRUE(TakeScreenshot().pixels == before.pixels)
        << "neither the pictures nor the colour changed yet";
    WaitForTheWorkers();
    const Bitmap after = TakeScreenshot();
    EXPECT_FALSE(after.pixels == before.pixels);
    EXPECT_EQ(MadeNow(), made) << "the new skin was made beside the frames";

    // Put back, what was shown before is still made, and comes at once.
    skeleton.SetSkin("");
    skeleton.color = Color::White();
    EXPECT_TRUE(TakeScreenshot().pixels == before.pixels);
}

TEST_F(PreparedPicturesTest, APicturePreparedToBeShownComesAtOnceInPlaceOfTheOneBefore) {
    AddAsset("Pictures/Test/Square.svg",
             R"(<svg width="100" height="100"><rect width="80" height="80" x="10" y="10"/></svg>)");
    Object& shown = Show(
        R"({"use": "Prefabs/UI/Kit/Picture", "name": "Tile", "sprite": "Pictures/Test/Ring", "size": 300})");
    const Bitmap ring = TakeScreenshot();
    WaitForTheWorkers();

    const HeldWorkers held(pool);
    // As a pooled tile is given another picture, which is prepared as it comes in.
    shown.FindDescendant("Tile")->Require<Image>().sprite = Sprite::Load("Pictures/Test/Square");
    Canvas::PrepareToShow(shown);
    EXPECT_FALSE(TakeScreenshot().pixels == ring.pixels) << "the picture before stood in for it";
}

TEST_F(PreparedPicturesTest, ParticlesOfAPictureNotPreparedShowOnceTheWorkersHaveMadeIt) {
    Spawn(R"({"components": {"Camera": {"orthographicSize": 2}}})");
    const Bitmap empty = TakeScreenshot();
    Spawn(R"({"components": {"ParticleSystem": {"sprites": ["Pictures/Test/Spark"], "bursts": [{"count": 5}],
                                                "startSize": 1, "startSpeed": 0, "startLifetime": 10}}})");
    Wait(0.1);
    const std::size_t before = MadeNow();
    {
        // Held, or a worker might make the spark between the first particle and the next of the frame.
        const HeldWorkers held(pool);
        EXPECT_TRUE(TakeScreenshot().pixels == empty.pixels);
    }
    WaitForTheWorkers();
    EXPECT_FALSE(TakeScreenshot().pixels == empty.pixels);
    EXPECT_EQ(MadeNow(), before);
}

TEST_F(PreparedPicturesTest, ALabelShowsItsOldTextOrSizeUntilTheWorkersHaveLetteredTheNewOne) {
    Object& shown = Show(R"({"use": "Prefabs/UI/Kit/Value", "name": "Count", "size": [600, 200],
                             "fontSize": 90, "outline": 8, "text": "100"})");
    auto& label = shown.FindDescendant("Count")->Require<Label>();
    const Bitmap hundred = TakeScreenshot();
    WaitForTheWorkers();
    const std::size_t before = LetteredNow();

    label.SetText("250");
    EXPECT_TRUE(TakeScreenshot().pixels == hundred.pixels);
    WaitForTheWorkers();
    Bitmap last = TakeScreenshot();
    EXPECT_FALSE(last.pixels == hundred.pixels);

    // A count that changes in every frame moves on, a frame behind, with each text lettered by the next.
    for (int count = 251; count < 256; ++count) {
        label.SetText(std::to_string(count));
        const Bitmap now = TakeScreenshot();
        EXPECT_EQ(now.pixels == last.pixels, count == 251) << count;
        last = now;
        WaitForTheWorkers();
    }

    // Grown to a size not lettered yet, the size before stands in. The workers are held, or one might letter
    // the new size within the frame, which then shows it at once.
    Bitmap grown;
    {
        const HeldWorkers held(pool);
        shown.SetLocalScale(Vec2(1.6f));
        grown = TakeScreenshot();
    }
    WaitForTheWorkers();
    EXPECT_FALSE(TakeScreenshot().pixels == grown.pixels) << "and the new size comes once it is made";
    EXPECT_EQ(LetteredNow(), before);
}

TEST_F(PreparedPicturesTest, WhatPopsInShowsTheSizesPreparedForItAndMakesNoneOfThoseItPassesThrough) {
    Show(R"(
        {"use": "Prefabs/UI/Kit/Box", "name": "Tile", "scale": 0.3,
         "components": {"EntryScales": {"smallest": 0.3, "everySizeBetween": false}}, "children": [
          {"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Grown", "size": 400},
          {"use": "Prefabs/UI/Kit/Value", "at": [0, -250], "text": "300"}]})");
    Object& tile = Named("Tile");
    Canvas::PrepareToShow(tile);
    WaitForTheWorkers();
    TakeScreenshot();

    const std::size_t made = MadeNow();
    const std::size_t lettered = LetteredNow();
    // Growing, and swinging past its size as it lands: what was prepared for its size stands in.
    for (const float scale : {0.5f, 0.7f, 1.1f}) {
        tile.SetLocalScale(Vec2(scale));
        const Bitmap passing = TakeScreenshot();
        WaitForTheWorkers();
        EXPECT_TRUE(TakeScreenshot().pixels == passing.pixels) << "nothing was made at " << scale;
    }
    tile.SetLocalScale(Vec2(1));
    TakeScreenshot();
    EXPECT_EQ(MadeNow(), made);
    EXPECT_EQ(LetteredNow(), lettered);
}

TEST_F(PreparedPicturesTest, AHiddenPanelHasWhatItWillShowPreparedAtTheSizesItShowsThem) {
    // Faded out, switched off, scaled inside a group, shrinking as particles, and in the view of a camera
    // that the panel shows.
    constexpr std::string_view panel = R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Faded", "size": 300, "color": "#ffffff00"},
        {"use": "Prefabs/UI/Kit/Picture", "name": "Off", "sprite": "Pictures/Test/Off", "size": 140, "active": false},
        {"use": "Prefabs/UI/Kit/Box", "scale": 1.7, "at": [0, 500], "children": [
          {"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Grown", "size": 90}]},
        {"scale": 100, "components": {"ParticleSystem": {"sprites": ["Pictures/Test/Spark"], "bursts": [{"count": 5}],
                                                         "startSize": 2.5, "sizeOverLife": [1, 0.2], "startLifetime": 1}}},
        {"use": "Prefabs/UI/Kit/Box", "size": 400, "at": [0, -500],
         "components": {"RawImage": {"texture": {"name": "TestView", "size": [256, 256]}}}}]})";
    Spawn(R"({"layer": "CharacterView", "at": [500, 500], "children": [
        {"components": {"Camera": {"orthographicSize": 2, "cullingMask": ["CharacterView"],
                                   "targetTexture": {"name": "TestView"}}}},
        {"layer": "CharacterView", "components": {"SpriteRenderer": {"sprite": "Pictures/Test/Seen"}}}]})");

    Object& hidden = Object::Create("Hidden");
    hidden.SetActive(false);
    Canvas::PrepareToShow(Template::Parse(panel).Create({.parent = &hidden}));
    hidden.Destroy();
    Wait(0.1);

    Object& shown = Spawn(panel);
    shown.FindDescendant("Off")->SetActive(true);
    for (Image* image : shown.GetAllInChildren<Image>()) image->color.a = 1;
    const std::size_t before = MadeNow();
    for (int shot = 0; shot < 10; ++shot) {
        TakeScreenshot();
        Wait(0.1);
    }
    EXPECT_EQ(MadeNow(), before);

    Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Unseen", "size": 300}]})");
    TakeScreenshot();
    EXPECT_EQ(MadeNow(), before + 1);
}

/// A list that shows one picture as it opens, and holds another beyond its view.
std::string ListOf(std::string_view inView, std::string_view beyondView) {
    return fmt::format(R"({{"use": "Prefabs/UI/Kit/Screen", "children": [
        {{"use": "Prefabs/UI/Kit/Box", "size": [600, 400], "children": [
          {{"use": "Prefabs/UI/Kit/ScrollList", "name": "List", "items": [
            {{"use": "Prefabs/UI/Kit/Picture", "name": "InView", "sprite": "Pictures/Test/{}", "size": 300}},
            {{"use": "Prefabs/UI/Kit/Box", "size": [10, 1000]}},
            {{"use": "Prefabs/UI/Kit/Picture", "name": "BeyondView", "sprite": "Pictures/Test/{}", "size": 300}}]}}]}}]}})",
                       inView, beyondView);
}

TEST_F(PreparedPicturesTest, WhatAListHoldsBeyondItsViewIsPreparedForItButNeitherWaitedForNorMadeAhead) {
    const auto scrollDown = [](Object& list) {
        list.FindDescendant("List")->Require<ScrollView>().SetVerticalPosition(0);
    };

    // Noted from a copy built hidden, what the list shows as it opens is made ahead, and only that.
    const std::string aheadList = ListOf("Seen", "Unseen");
    PreparedPictures ahead;
    Object& hidden = Object::Create("Hidden");
    hidden.SetActive(false);
    ahead.Note([&] {
        Object& copy = Template::Parse(aheadList).Create({.parent = &hidden});
        DressAll(copy);
        Canvas::PrepareToShow(copy);
    });
    hidden.Destroy();
    ahead.PrepareAhead();
    WaitForTheWorkers();
    Object& opened = Spawn(aheadList);
    RebuildLayout(opened);
    std::size_t before = MadeNow();
    TakeScreenshot();
    EXPECT_EQ(MadeNow(), before);
    scrollDown(opened);
    TakeScreenshot();
    EXPECT_EQ(MadeNow(), before + 1);
    opened.Destroy();

    // Rehearsed on its own, a part of the list is under the list's mask as it is when the whole is drawn.
    Object& shown = Spawn(ListOf("Shown", "Spare"));
    RebuildLayout(shown);
    {
        const HeldWorkers held(pool);
        EXPECT_FALSE(Canvas::PrepareToShow(*shown.FindDescendant("InView")).IsDone());
        EXPECT_TRUE(Canvas::PrepareToShow(*shown.FindDescendant("BeyondView")).IsDone());
    }
    WaitForTheWorkers();
    before = MadeNow();
    TakeScreenshot();
    scrollDown(shown);
    TakeScreenshot();
    EXPECT_EQ(MadeNow(), before) << "what lies beyond the view was begun all the same";
}

/// Every object's place, scale and switch, its picture and what its figure plays, one line an object.
void NoteAsItIs(const Object& object, std::vector<std::string>& lines) {
    std::string line =
        fmt::format("{} in {} scaled {}x{} {}", object.Name(), static_cast<const void*>(object.Parent()),
                    object.LocalScale().x, object.LocalScale().y, object.IsActive());
    if (const auto* image = object.Get<Image>()) line += " shows " + image->sprite.Path();
    if (const auto* label = object.Get<Label>()) line += " reads " + label->text;
    if (const auto* figure = object.Get<SkeletonAnimation>()) line += " plays " + figure->AnimationName();
    lines.push_back(std::move(line));
    for (const Object* child : object.Children()) NoteAsItIs(*child, lines);
}

std::vector<std::string> SceneAsItIs() {
    std::vector<std::string> lines;
    for (const Object* root : Scene::Roots()) NoteAsItIs(*root, lines);
    return lines;
}

TEST_F(PreparedPicturesTest, ARehearsalLeavesTheSceneAsItWasAndPreparesWhatItIsToldInstead) {
    // At the start of its entry, which takes it from half its size to twice it; a tile about to show
    // another state; a price about to change; a part that this time does not come; a figure that will
    // strike another pose.
    Spawn(R"({"components": {"Camera": {"orthographicSize": 2}}})");
    Spawn(
        R"({"use": "Prefabs/Player/Figure", "at": [0, -1], "components": {"SkeletonAnimation": {"animationName": "gameroom_idle"}}})");
    TakeScreenshot();
    Object& shown = Show(R"(
        {"use": "Prefabs/UI/Kit/Box", "name": "Growing", "scale": 0, "at": [0, 500],
         "components": {"EntryScales": {"smallest": 0.5, "largest": 2}}, "children": [
          {"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Grown", "size": 100}]},
        {"use": "Prefabs/UI/Kit/Picture", "name": "Tile", "sprite": "Pictures/Test/Ring", "size": 200},
        {"use": "Prefabs/UI/Kit/Value", "name": "Price", "at": [0, 300], "text": "300"},
        {"use": "Prefabs/UI/Kit/Box", "name": "Left", "at": [0, -500], "children": [
          {"use": "Prefabs/UI/Kit/Picture", "sprite": "Pictures/Test/Off", "size": 140}]})");
    const Sprite other = Sprite::Load("Pictures/Test/Other");
    const std::vector<std::string> before = SceneAsItIs();

    Canvas::PrepareToShow(shown, {.leftOff = {&Named("Left")},
                                  .animations = {"win_3_stars", "no_such_pose"},
                                  .pictures = {{&On<Image>("Tile"), other}},
                                  .texts = {{&On<Label>("Price"), "900"}}});
    EXPECT_EQ(SceneAsItIs(), before);

    WaitForTheWorkers();
    const std::size_t made = MadeNow();
    const std::size_t lettered = LetteredNow();
    On<Image>("Tile").sprite = other;
    On<Label>("Price").SetText("900");
    for (const float scale : {0.5f, 1.0f, 1.5f, 2.0f}) {
        Named("Growing").SetLocalScale(Vec2(scale));
        TakeScreenshot();
    }
    EXPECT_EQ(MadeNow(), made + 1) << "only the part left off is made in a frame";
    EXPECT_EQ(LetteredNow(), lettered);
}

TEST_F(PreparedPicturesTest, AWorldObjectHasWhatItMayShowLaterPreparedAtTheSizesTheCameraShowsThem) {
    // A renderer switched off, and one below an object switched off, on a camera that shows them large.
    constexpr std::string_view thing = R"({"scale": 1.5, "children": [
        {"components": {"SpriteRenderer": {"sprite": "Pictures/Test/Off", "enabled": false}}},
        {"name": "Later", "active": false, "components": {"SpriteRenderer": {"sprite": "Pictures/Test/Grown"}}}]})";
    Spawn(R"({"components": {"Camera": {"orthographicSize": 1.5}}})");
    TakeScreenshot();

    Object& hidden = Object::Create("Hidden");
    hidden.SetActive(false);
    Camera::PrepareToShow(Template::Parse(thing).Create({.parent = &hidden}));
    hidden.Destroy();
    WaitForTheWorkers();

    Object& shown = Spawn(thing);
    shown.FindDescendant("Later")->SetActive(true);
    for (SpriteRenderer* renderer : shown.GetAllInChildren<SpriteRenderer>()) renderer->SetEnabled(true);
    const std::size_t before = MadeNow();
    const Bitmap both = TakeScreenshot();
    EXPECT_EQ(MadeNow(), before);

    // A new object with a picture that was not prepared has it made there and then.
    Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Pictures/Test/Unseen"}}})");
    EXPECT_FALSE(TakeScreenshot().pixels == both.pixels);
    EXPECT_EQ(MadeNow(), before + 1);
}

TEST_F(PreparedPicturesTest, AHiddenPanelHasItsTextLetteredBesideTheFramesAsItWouldBeThereAndThen) {
    constexpr std::string_view panel = R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "Prefabs/UI/Kit/Value", "name": "Title", "size": [600, 120], "fontSize": 90, "outline": 8,
         "text": "Trophies", "color": "#ffffff00"}]})";
    const auto show = [&] {
        Object& shown = Spawn(panel);
        shown.FindDescendant("Title")->Require<Label>().color.a = 1;
        return std::ref(shown);
    };
    Object& hidden = Object::Create("Hidden");
    hidden.SetActive(false);
    Canvas::PrepareToShow(Template::Parse(panel).Create({.parent = &hidden}));
    hidden.Destroy();
    WaitForTheWorkers();

    const std::size_t before = LetteredNow();
    Object& prepared = show();
    const Bitmap lettered = TakeScreenshot();
    EXPECT_EQ(LetteredNow(), before);
    prepared.Destroy();
    Wait(0.1);

    // In the next scene, once other texts have taken the room, the title is lettered when it is shown.
    Play("scene Empty");
    const std::vector<std::string> otherTexts{"Stars", "Skins", "Goals", "Cards"};
    std::string otherLabels;
    for (const std::string& text : otherTexts) {
        otherLabels += fmt::format(R"({}{{"use": "Prefabs/UI/Kit/Value", "size": [1000, 500], "fontSize": 300,
                                      "text": "{}"}})",
                                   otherLabels.empty() ? "" : ",", text);
    }
    Object& others = Show(otherLabels);
    TakeScreenshot();
    others.Destroy();
    Wait(0.1);
    show();
    const std::size_t othersLettered = 2 * otherTexts.size();
    const Bitmap again = TakeScreenshot();
    EXPECT_TRUE(again.pixels == lettered.pixels);
    EXPECT_EQ(LetteredNow(), before + othersLettered + 2) << "the title's letters and their outline";
}

}  // namespace
}  // namespace gridlash
