/*
 * Walks through the consent panel and the privacy menu as a player would, with scripted taps and
 * back presses. Each answer is checked twice, in the running advert service and in the saved
 * profile, since the next start depends on the latter. The last test is about layout: it probes
 * points to see whether the privacy menu hides the options panel beneath it.
 */
#include "engine/ui/PointerRouter.h"
#include "screens/menu/OptionsPanelController.h"
#include "services/consent/RODOPrivacyMenu.h"
#include "support/MenuTest.h"

namespace gridlash {
namespace {

using ConsentTest = MenuTest;

TEST_F(ConsentTest, ANewcomerMustAnswerOnceBeforeTheMenuAndTheAdvertsWork) {
    // Cleared before the menu opens, so that the menu finds a player who hasn't answered yet.
    Profile().RODOAccepted = false;
    OpenMenu();
    // The tap must fail while the panel is up, and the back press after it must not dismiss the
    // panel either.
    EXPECT_ANY_THROW(Play("tap PlayButton"));
    Play("back\nwait 1\nuntil RODOInfoPanelController 0");

    Play("tap AgreeButton\ngone RODOInfoPanelController 1\nexpect AdsController.consentObtained true");
    EXPECT_TRUE(SavedProfile().RODOAccepted);
    OpenMenu();
    // Opened again with the saved consent, the menu has no panel from the first moment.
    Play("gone RODOInfoPanelController 0");
}

TEST_F(ConsentTest, DecliningQuitsAndStoresNoConsent) {
    // The print is a marker: if the game were still running after the refusal, its name would
    // appear in the output.
    const DriveResult declined = Drive("tap DisagreeButton\nwait 1\nprint Globals.unlockAll");
    EXPECT_EQ(declined.status, 0) << declined.log;
    EXPECT_THAT(declined.out, testing::Not(testing::HasSubstr("unlockAll")));
    EXPECT_EQ(SavedProfile().gameRuns, 1);
    EXPECT_FALSE(SavedProfile().RODOAccepted);
}

TEST_F(ConsentTest, WithdrawingStopsTheAdvertsUntilThePlayerAgreesAgain) {
    OpenMenu();
    Play(R"(tap OptionsButton
            tap PrivacyButton
            tap PolicyButton
            back
            gone RODOPrivacyMenu 1
            tap PrivacyButton
            tap WithdrawButton
            gone RODOPrivacyMenu 1
            expect AdsController.consentObtained false
            back)");
    // Just the policy button opens something outside the game; withdrawing doesn't.
    EXPECT_EQ(JournalCount("open "), 1);
    EXPECT_FALSE(SavedProfile().RODOAccepted);

    // The consent panel returns by itself after the withdrawal. Once the player agrees, the
    // options panel is still there beneath it, and the last back press closes it.
    Play(R"(until RODOInfoPanelController 1.1
            gone RODOCancelConsentSucessfully 1
            tap AgreeButton
            expect AdsController.consentObtained true
            gone RODOInfoPanelController 1
            until OptionsPanelController 0
            back
            gone OptionsPanelController 1)");
    EXPECT_TRUE(SavedProfile().RODOAccepted);
}

TEST_F(ConsentTest, ThePrivacyMenuHidesTheOptionsUnderItWhole) {
    OpenMenu();
    Play("tap OptionsButton\ntap PrivacyButton\nwait 0.5");
    const Object& cover = *Scene::Find<RODOPrivacyMenu>()->Owner().FindDescendant("Panel");
    const auto covers = [&cover](Vec2 point) {
        // The hit may be a child of the cover, so the search climbs through the parents; a point
        // that hits nothing counts as uncovered.
        for (const Object* hit = PointerRouter::HitTest(point); hit; hit = hit->Parent()) {
            if (hit == &cover) return true;
        }
        return false;
    };
    // Its close button above all, which would be a second one.
    const Object& options = Scene::Find<OptionsPanelController>()->Owner();
    for (const char* part : {"Panel", "Heading", "CloseButton"}) {
        const RectTransform& rect = options.FindDescendant(part)->Require<RectTransform>();
        // Moves the corners 2 units inwards, since a point right on the edge could miss. A part
        // from -50 to 50 is probed at -48 and 48.
        const Rect inside{rect.LocalRect().min + 2.0f, rect.LocalRect().max - 2.0f};
        for (const Vec2 corner :
             {inside.min, inside.max, Vec2(inside.min.x, inside.max.y), Vec2(inside.max.x, inside.min.y)}) {
            EXPECT_TRUE(covers(rect.Owner().ToWorld(corner)))
                << part << " at " << corner.x << ", " << corner.y;
        }
    }
}

}  // namespace

}  // namespace gridlash
