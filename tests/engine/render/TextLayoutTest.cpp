/*
 * Lays out short texts with different options and box sizes, then checks the resulting runs, line
 * count, size and shrink factor. Most bounds come from measured text or from the box, so few
 * expectations depend on glyph widths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace gridlash {
namespace {

using testing::ElementsAre;

std::vector<std::string> TextsOf(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const auto& run : layout.Runs()) texts.push_back(run.text);
    return texts;
}

TEST(TextLayoutTest, BreaksAtLineFeedsAndBetweenWords) {
    // Laid out without wrapping, the first two words give their own width. One unit more lets them
    // share a line but leaves no room for the third.
    const float width = TextLayout("żółć gęś", {}, {}).Size().x + 1;
    const TextLayout layout("żółć gęś jaźń\n\nniepodzielnewyrażenie", {.wrap = true}, {width, 500});
    EXPECT_THAT(TextsOf(layout), ElementsAre("żółć gęś", "jaźń", "niepodzielnewyrażenie"));
    // The empty line between the two line feeds counts, though it yields no run: three runs, four
    // lines.
    EXPECT_EQ(layout.LineCount(), 4);
    EXPECT_GT(layout.Runs()[0].origin.y, layout.Runs()[1].origin.y);
}

TEST(TextLayoutTest, FittingShrinksNoFurtherThanNeededOrAllowed) {
    const char* text = "Knock out the whole of the other team";
    const Vec2 box(300, 100);
    for (const bool wrap : {false, true}) {
        const Vec2 filled =
            TextLayout(text, {.size = 80, .wrap = wrap, .fit = true, .outline = 8}, box).Size() / box;
        // Only the tighter direction has to fill over 90% of the box.
        EXPECT_THAT(std::max(filled.x, filled.y), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));
    }
    EXPECT_EQ(TextLayout("OK", {.fit = true}, box).Shrink(), 1);
    EXPECT_FLOAT_EQ(TextLayout(text, {.size = 80, .fit = true, .minSize = 60}, box).Runs()[0].size, 60);
}

TEST(TextLayoutTest, SizeTagsShareABaselineAndMalformedOnesAreText) {
    const TextLayout layout("a<size=90>b</size>c <size=big>", {.size = 30, .align = TextAlign::Right},
                            {900, 200});
    ASSERT_THAT(TextsOf(layout), ElementsAre("a", "b", "c <size=big>"));
    const auto& runs = layout.Runs();
    EXPECT_EQ(runs[1].size, 90);
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_EQ(runs[0].origin.y, runs[1].origin.y);
    EXPECT_FLOAT_EQ(runs[2].origin.x + runs[2].width, 900);
}

}  // namespace
}  // namespace gridlash
