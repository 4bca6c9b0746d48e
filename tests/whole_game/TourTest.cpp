/*
 * Plays one scripted tour of the game per language and fails on a non-zero exit status or on a
 * telltale complaint in the log.
 */
#include "support/GameTest.h"

namespace gridlash {
namespace {

using testing::ContainsRegex;
using testing::Not;

class TourTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(TourTest, EveryScreenIsReachedAndDrawnWithoutComplaint) {
    options.extraAssets.clear();
    const DriveResult tour =
        Drive(ReadWholeFile(TestsFolder() / "scripts/tour.txt"), "--size 216x384 --language " + GetParam());

    EXPECT_EQ(tour.status, 0) << tour.log;
    EXPECT_THAT(tour.log, Not(ContainsRegex("MISSING LANG|No SoundClip|error: ")));
}

// The parameter doubles as the test's name suffix, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(InBothLanguages, TourTest, testing::Values("en", "pl"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace gridlash
