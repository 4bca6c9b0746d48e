/*
 * Paints small pictures into memory and checks them by single pixels, by the number of pixels of a
 * colour, or by how many rasters were made. A painting test usually writes an SVG asset through
 * Svg, draws it in a callback given to Paint, then reads the result with At or Count. Both read
 * the one device that the fixture holds, so they see the last Paint, and a test that compares two
 * pictures has to copy the first. The tests of broken files and of decoding paint nothing, and the
 * raster cache is tested without the fixture, on a clock moved by hand.
 */
#include "engine/core/Screen.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
// Corners, not a corner and a size; as the lower one is at zero, max also serves as the size of
// the screen.
constexpr Rect wholeScreen{{0, 0}, {100, 100}};

/// Paints on a screen of 100 x 100 pixels.
class PainterTest : public SceneTest {
protected:
    // The painter lives only within this call, while the device stays for the checks that follow.
    // With the default background, whatever the callback leaves untouched counts as black.
    void Paint(const std::function<void(Painter&)>& paint, Color background = Color::Black()) {
        Screen::Resize(wholeScreen.max);
        Painter painter(device, {}, background);
        paint(painter);
    }

    /// y is up, as it is for the painter.
    Pixel At(int x, int y) const { return device.ScreenPixels().At(x, 99 - y); }

    long Count(const std::function<bool(Pixel)>& matches) const {
        return std::ranges::count_if(device.ScreenPixels().pixels, matches);
    }

    long Count(Pixel wanted) const { return std::ranges::count(device.ScreenPixels().pixels, wanted); }

    // The counter gives each drawing a path of its own, Test/Picture1, Test/Picture2 and so on, so
    // a second drawing in the same test does not replace the first.
    Sprite Svg(const std::string& attributes, const std::string& drawing) {
        const std::string path = fmt::format("Test/Picture{}", ++pictures);
        AddAsset(path + ".svg", fmt::format("<svg {}>{}</svg>", attributes, drawing));
        return Sprite::Load(path);
    }

    // Seven units by three, despite the name: the tests stretch or tile it, and its plain white
    // makes pixels easy to count.
    Sprite WhiteSquare() { return Svg(R"(width="7" height="3")", R"(<path d="M0 0H7V3H0z" fill="#fff"/>)"); }

    MemoryDevice device;
    int pictures = 0;
};

TEST_F(PainterTest, BordersKeepTheirSizeWhenSlicedOrTiled) {
    const Sprite framed =
        Svg(R"(width="30" height="30" data-border="10 4 10 10")",
            R"(<path d="M0 0H30V30H0z" fill="#f00"/><path d="M10 10H20V26H10z" fill="#00f"/>)");
    for (const DrawMode mode : {DrawMode::Sliced, DrawMode::Tiled}) {
        Paint([&](Painter& painter) { painter.DrawSprite(framed, wholeScreen, {.mode = mode}); });
        // The blue middle leaves borders of 10 units at the left and top, but only 4 at the
        // bottom. Were the picture simply stretched from 30 to 100 pixels, the left border would
        // be 33 wide and the bottom one 13, and the pixels at x = 12 and y = 7 would be red.
        EXPECT_EQ(At(8, 50), red);
        EXPECT_EQ(At(12, 50), blue);
        EXPECT_EQ(At(53, 2), red);
        EXPECT_EQ(At(53, 7), blue);
        EXPECT_EQ(At(53, 92), red);
    }
}

TEST_F(PainterTest, SeeThroughTilesNeitherGapNorOverlapWhenTurned) {
    const Sprite tile = WhiteSquare();
    Paint([&](Painter& painter) {
        painter.Transform(Affine::Of({50.3f, 49.6f}, 31, Vec2(1.37f)));
        // The area is 150 * 1.37 = 205 pixels wide once scaled, so it reaches 102 from its centre
        // at any angle. The farthest corner of the screen is about 71 away, so tiles cover every
        // pixel.
        painter.DrawSprite(tile, Rect::Around({}, Vec2(150)),
                           {Color::White().WithAlpha(0.5f), DrawMode::Tiled});
    });
    // Half of white over black gives 128. A seam where tiles overlap would be brighter, and one
    // where they part would be darker, so one wrong pixel fails the count.
    EXPECT_EQ(Count({128, 128, 128, 255}), 100 * 100);
}

TEST_F(PainterTest, EdgesAreSmoothAndHaveNoDarkFringe) {
    const Sprite disc = Svg(R"(width="10" height="10")", R"(<circle cx="5" cy="5" r="4" fill="#fff"/>)");
    const Sprite square = WhiteSquare();
    for (const Sprite& sprite : {disc, square}) {
        const auto turned = [&](Painter& painter) {
            painter.Transform(Affine::Of({50, 50}, 20));
            painter.DrawSprite(sprite, Rect::Around({}, Vec2(60)));
        };
        // White on white must vanish: an edge blended with dark, transparent texels would leave
        // pixels that are not white.
        Paint(turned, Color::White());
        EXPECT_EQ(Count(white), 100 * 100);

        // A rim of about one pixel: neither steps, nor the blur of an enlarged picture.
        Paint(turned);
        // Counts the greys between drawing and background. The turned square has an outline of 4 *
        // 60 = 240 pixels, the disc, of radius 24, one of about 151. Hard steps would give almost
        // none, a blur several times as many.
        const long rim = Count([](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
        EXPECT_GT(rim, 90);
        EXPECT_LT(rim, 260);
    }
}

TEST_F(PainterTest, FillsShowTheRightPart) {
    const Sprite square = WhiteSquare();
    const struct {
        Fill fill;
        // A point well inside the quarter that should be filled; the flag in the fill moves it to
        // the opposite side, as from x = 10 to x = 90.
        glm::ivec2 shown;
    } cases[] = {
        {{FillMethod::Horizontal, 0.25f}, {10, 50}},   {{FillMethod::Horizontal, 0.25f, true}, {90, 50}},
        {{FillMethod::Vertical, 0.25f}, {50, 10}},     {{FillMethod::Radial, 0.25f}, {80, 70}},
        {{FillMethod::Radial, 0.25f, true}, {20, 70}},
    };
    for (const auto& [fill, shown] : cases) {
        Paint([&](Painter& painter) { painter.DrawFilled(square, wholeScreen, fill); });
        // A quarter of 100 * 100 pixels. The count alone would also pass for the wrong quarter,
        // hence the check of a point.
        EXPECT_EQ(Count(white), 2500);
        EXPECT_EQ(At(shown.x, shown.y), white);
    }
}

TEST_F(PainterTest, ClipsNestAndEndWithTheirScope) {
    Paint([&](Painter& painter) {
        {
            const Painter::Scope scope(painter);
            painter.Clip({{0, 0}, {50, 50}});
            // Clips intersect: together the two leave x from 40 to 50 and y from 30 to 50, which
            // is 10 * 20 pixels.
            painter.Clip({{40, 30}, {90, 90}});
            painter.FillRect(wholeScreen, {1, 0, 0});
        }
        painter.SetBlend(Blend::Additive);
        // Drawn after the scope has ended, so it must reach the whole screen. Added to the red it
        // gives magenta there, and plain blue everywhere else.
        painter.FillRect(wholeScreen, {0, 0, 1});
    });
    EXPECT_EQ(At(45, 35), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(Count(blue), 100 * 100 - 10 * 20);
}

TEST_F(PainterTest, ADrawingBeyondAMaskIsMadeOnlyAsFarAsItIsSeenAndLooksTheSame) {
    // Wider than the mask and reaching beyond it on both sides, as a backdrop behind a window does.
    const Sprite backdrop = Svg(R"(width="300" height="120" viewBox="0 0 300 120")",
                                R"(<circle cx="150" cy="60" r="70" fill="#f80"/>)"
                                R"(<path d="M0 110L300 5" stroke="#06c" stroke-width="3.3"/>)");
    const Rect area{{-150, -10}, {200, 110}}, mask{{5, 0}, {70, 100}};
    const auto paint = [&](bool mirrored, bool whole, float shift = 0) {
        Paint([&](Painter& painter) {
            // Set before the clip, so that the mask is moved and mirrored along with the picture.
            // Mirrored, x becomes 100 - x, and the mask from 5 to 70 lands on 30 to 95.
            painter.Transform(Affine::Of({shift + (mirrored ? 100.0f : 0.0f), 0}, 0, {mirrored ? -1 : 1, 1}));
            painter.Clip(mask);
            if (whole) painter.KeepPicturesWhole();
            painter.DrawSprite(backdrop, area);
        });
        // Returned as a copy, since the next Paint draws on the same device.
        return device.ScreenPixels().pixels;
    };
    for (const bool mirrored : {false, true}) {
        const std::vector<Pixel> seenWhole = paint(mirrored, true);
        // Read after the whole picture was painted, so that its raster is not counted with that of
        // the part.
        const std::size_t madeBefore = Sprite::RastersMadeOnDemand();
        const std::vector<Pixel> seenPart = paint(mirrored, false);
        // Mirrored with its mask, it shows the same part of the drawing.
        EXPECT_EQ(Sprite::RastersMadeOnDemand(), madeBefore + (mirrored ? 0 : 1));
        // The filter may round a channel the other way where the part's corners fall between pixels.
        ASSERT_EQ(seenPart.size(), seenWhole.size());
        for (std::size_t index = 0; index < seenPart.size(); ++index) {
            const Pixel part = seenPart[index], whole = seenWhole[index];
            EXPECT_LE(std::max({std::abs(part.r - whole.r), std::abs(part.g - whole.g),
                                std::abs(part.b - whole.b), std::abs(part.a - whole.a)}),
                      1)
                << "at " << index % 100 << ", " << index / 100 << (mirrored ? ", mirrored" : "");
        }
    }

    // The part kept: what the mask shows, and a little more.
    const Vec2 shown = area.Size();
    const std::size_t madeBefore = Sprite::RastersMadeOnDemand();
    // Asks for what the mask leaves visible, as shares of the area. The area starts at -150 and
    // -10, so the mask's 5 to 70 becomes 155 to 220 of 350 across, and its 0 to 100 becomes 10 to
    // 110 of 120 upwards.
    const Sprite::Part part =
        backdrop.TextureFor(shown, false, {{155 / shown.x, 10 / shown.y}, {220 / shown.x, 110 / shown.y}});
    EXPECT_EQ(Sprite::RastersMadeOnDemand(), madeBefore) << "the one the painter made";
    const Vec2 whole = backdrop.TextureFor(shown).texture.Size();
    // The mask shows 65 of 350 pixels across, under a fifth, which leaves room for a margin below
    // a quarter.
    EXPECT_LT(part.texture.Size().x, whole.x / 4);
    EXPECT_LT(part.texture.Size().y, whole.y);
    EXPECT_LT(part.share.min.x, 155 / shown.x);
    EXPECT_GT(part.share.max.x, 220 / shown.x);
    EXPECT_LT(part.share.min.y, 10 / shown.y);
    EXPECT_GT(part.share.max.y, 110 / shown.y);

    // What moves with its mask by a fraction of a pixel keeps its part.
    const std::size_t madeThen = Sprite::RastersMadeOnDemand();
    paint(false, false, 0.3f);
    EXPECT_EQ(Sprite::RastersMadeOnDemand(), madeThen);
}

TEST_F(PainterTest, ConcavePolygonsAreFilledWhicheverWayTheyAreWound) {
    const Sprite tile = WhiteSquare();
    // A square of 80 with a notch of 40 * 60 cut in from the top, so 6400 - 2400 = 4000 pixels are
    // filled. The point at 50, 10 lies on a straight edge and must not upset the filling.
    std::vector<Vec2> cup{{10, 10}, {50, 10}, {90, 10}, {90, 90}, {70, 90},
                          {70, 30}, {30, 30}, {30, 90}, {10, 90}};
    for (int winding = 0; winding < 2; ++winding) {
        Paint([&](Painter& painter) { painter.FillPolygon(cup, Color::White()); });
        EXPECT_EQ(Count(white), 80 * 80 - 40 * 60);
        // Inside the notch, which a fill of the hull would cover.
        EXPECT_EQ(At(50, 60), black);
        Paint([&](Painter& painter) { painter.TilePolygon(cup, tile, {17, 13}); });
        EXPECT_NEAR(Count(white), 80 * 80 - 40 * 60, 2);
        // The second round runs through the same corners in the opposite direction.
        std::ranges::reverse(cup);
    }
}

TEST_F(PainterTest, ThingsWithoutAreaDrawNothing) {
    const Sprite square = WhiteSquare();
    Paint([&](Painter& painter) {
        painter.DrawSprite(square, {{50, 50}, {50, 90}}, {.mode = DrawMode::Tiled});
        painter.DrawSprite({}, wholeScreen);
        painter.DrawRibbon({{RibbonPoint{{5, 5}}, RibbonPoint{{5, 5}}}});
        painter.FillPolygon({}, Color::White());
        // Flattens x to nothing for the sprite and the text that follow. It comes late because it
        // would also flatten the calls above, which have to draw nothing by themselves.
        painter.Transform(Affine::Of({50, 50}, 45, {0, 1}));
        painter.DrawSprite(square, wholeScreen);
        painter.DrawText(TextLayout("x", {}, {}), {}, Color::White());
    });
    EXPECT_EQ(Count(black), 100 * 100);
}

TEST_F(PainterTest, AccentsDoNotMoveTheBaselineAndTheOutlineSurroundsTheLetters) {
    // Gives the lowest and the highest row that hold a pixel of exactly this colour, counted from
    // the bottom, or 0 and 0 if there is none.
    const auto rowsWith = [&](Pixel ink) {
        std::set<int> rows;
        for (int index = 0; index < 100 * 100; ++index) {
            if (At(index % 100, index / 100) == ink) rows.insert(index / 100);
        }
        return rows.empty() ? glm::ivec2(0) : glm::ivec2(*rows.begin(), *rows.rbegin());
    };
    const auto write = [&](const char* text) {
        const TextLayout layout(text, {.size = 60, .outline = 6}, wholeScreen.max);
        Paint([&](Painter& painter) { painter.DrawText(layout, {}, Color::White(), {1, 0, 0}); });
        return rowsWith(white);
    };
    const glm::ivec2 plain = write("Z");
    // Rows run from 0 to 99, so the lowest and highest add up to 99 when the letter is centred.
    EXPECT_NEAR(plain[0] + plain[1], 99, 2) << "capitals sit in the middle";
    // Compared before the next write, which paints over the red outline that is read here.
    EXPECT_NEAR(plain[0] - rowsWith(red)[0], 6, 1);
    EXPECT_NEAR(rowsWith(red)[1] - plain[1], 6, 1);

    const glm::ivec2 accented = write("Ż");
    EXPECT_EQ(accented[0], plain[0]);
    EXPECT_GT(accented[1], plain[1] + 5);
}

TEST_F(PainterTest, AGrowingPictureIsRasterisedAFewTimesAndNeverTooSmall) {
    const Sprite sprite = WhiteSquare();
    std::set<const TextureData*> rasters;
    // Tries 200 widths, each a pixel wider. A raster for every width would make 200 of them;
    // rasters with room to grow serve many widths and need at most three.
    for (float width = 200; width < 400; ++width) {
        const Texture texture = sprite.TextureFor({width, 1}).texture;
        EXPECT_GE(texture.Size().x, width);
        rasters.insert(texture.Data());
    }
    EXPECT_LE(rasters.size(), 3U);
}

TEST_F(PainterTest, BrokenPicturesNameTheirFile) {
    // Each is broken in its own way: cut off within an attribute, with a stroke-width but no
    // width, with a width of zero, with two border values where four are needed, and with text in
    // place of a bitmap.
    const std::pair<const char*, const char*> files[] = {
        {"Cut.svg", R"(<svg width="5" height="5"><path d=)"},
        {"Sizeless.svg", R"(<svg stroke-width="5" height="5"></svg>)"},
        {"Flat.svg", R"(<svg width="0" height="5"></svg>)"},
        {"Border.svg", R"(<svg width="5" height="5" data-border="1 2"></svg>)"},
        {"Text.png", "no picture"},
    };
    for (const auto& [file, content] : files) {
        AddAsset(file, content);
        // Load is given the name without its extension, so the message can only contain the full
        // file name if the loader adds what it found.
        const std::string path = std::filesystem::path(file).stem();
        EXPECT_THAT([&] { Sprite::Load(path); }, ThrowsMessage<ContentError>(HasSubstr(file)));
    }
    EXPECT_THAT([] { Sprite::Load("Not/There"); }, ThrowsMessage<ContentError>(HasSubstr("Not/There")));
}

TEST_F(PainterTest, DecodingTakesOnlyBitmapsWithinTheLimit) {
    const Pixel halfRed{128, 0, 0, 128};
    Bitmap(40, 10, halfRed).SavePng(scratch.Path() / "picture.png");
    const std::string png = ReadWholeFile(scratch.Path() / "picture.png");

    EXPECT_EQ(Sprite::Decode(png, 40).Size(), Vec2(40, 10));
    EXPECT_EQ(Texture::Decode(png).Pixels().At(3, 3), halfRed);
    // The limit applies to the longer side and is inclusive: 40 by 10 passes at 40 and fails at
    // 39. Unlike Load, Decode answers bad input with an empty sprite and does not throw.
    EXPECT_FALSE(Sprite::Decode(png, 39));
    EXPECT_FALSE(Sprite::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Sprite::Decode("\xff\xd8\xff\xe0\x7f"));
    // Refused although it is a well-formed drawing that Load would accept from an asset.
    EXPECT_FALSE(Sprite::Decode(R"(<svg width="5" height="5"></svg>)"));

    const std::string jpeg = ReadWholeFile(TestsFolder() / "assets/Pictures/Photo.jpg");
    // Here the height is the longer side, so the limit is met by 24 and missed by 23.
    EXPECT_EQ(Sprite::Decode(jpeg, 24).Size(), Vec2(16, 24));
    EXPECT_FALSE(Sprite::Decode(jpeg, 23));
}

TEST(RasterCacheTest, OverBudgetForgetsWhatWasLongUnusedButNotWhatPulsesOnScreen) {
    Screen::Resize({10, 10});
    // The budget is counted in screens: two of 10 x 10 hold two of the textures made below, so a
    // third key goes over it.
    RasterCache<char> cache(2);
    std::string made;
    // Each call shows one frame, or several alike, of a sixtieth of a second, and each letter is
    // the key of one picture in it.
    const auto show = [&](const std::string& frame, int times = 1) {
        for (int count = 0; count < times; ++count) {
            Time::Advance(1.0 / 60);
            for (const char key : frame) {
                cache.Get(key, [&] {
                    // Runs only when the cache has no texture for the key, so the string records
                    // what was made and in which order.
                    made += key;
                    return Texture(10, 10);
                });
            }
        }
    };
    // Something that pulses between two sizes, and a third picture: all seen a moment ago, so all are kept.
    show("a");
    show("b");
    show("a");
    show("c");
    // Half a second in which c is not shown, yet it stays although three textures exceed the
    // budget.
    show("ab", 30);
    EXPECT_EQ(made, "abc");
    // Two seconds later, what has not been shown since gives way.
    show("a", 150);
    show("d");
    show("c");
    // The 150 frames of a last 2.5 seconds, so making d pushes out c, and showing c makes it a
    // second time.
    EXPECT_EQ(made, "abcdc");
}

}  // namespace
}  // namespace gridlash
