/*
 * Checks the visible area of a window and the timing of frames by plain calculation, with time
 * points passed in, so nothing waits.
 */
#include <gtest/gtest.h>

#include "platform/FramePacer.h"
#include "platform/Window.h"

namespace gridlash {
namespace {

using namespace std::chrono_literals;

TEST(WindowTest, BarsAppearOnlyBeyondThreeByFour) {
    const auto sides = [](Vec2 size) { return std::pair(ViewInWindow(size).left, ViewInWindow(size).right); };
    EXPECT_EQ(sides({540, 960}), std::pair(0, 540));
    EXPECT_EQ(sides({600, 800}), std::pair(0, 600));
    // 800 high allows 600 wide at 3:4; the remaining 400 split into 200 a side.
    EXPECT_EQ(sides({1000, 800}), std::pair(200, 800));
}

TEST(FramePacerTest, KeepsTheBeatAndDoesNotCatchUpAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    pacer.BeginFrame(start, 50);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(start + 23ms, 50), 0.023);
    // The beat stays on multiples of 20 ms: 40, not 43.
    EXPECT_EQ(pacer.NextFrame(), start + 40ms);

    EXPECT_DOUBLE_EQ(pacer.BeginFrame(start + 5s, 50), FramePacer::longestFrame);
    EXPECT_EQ(pacer.NextFrame(), start + 5s + 20ms);
}

}  // namespace
}  // namespace gridlash
