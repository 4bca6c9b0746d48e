/*
 * Checks that the placeholder banner keeps presses from the level beneath it and that no button
 * ends up covered by it. The fixture launches with adverts on, and OpenLevel waits for the banner,
 * which Strip and ButtonsUnderIt need to find in the scene. The layout test then opens one panel
 * after another and probes the banner's area each time, on two screen shapes.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "frame/core/GameActions.h"
#include "support/LevelFlowTest.h"

namespace gridlash {
namespace {

using testing::IsEmpty;

/// The placeholder banner over a level, and over what opens in it.
class BannerTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        LaunchWithAdverts();
    }

    void OpenLevel(int level) {
        driver->OpenLevel(GameMode::Standard, level);
        Play("until Banner 2");
    }

    // Turns the strip's local corners into world points, the space in which the tests press and
    // probe. It must be asked again after a resize.
    static Rect Strip() {
        const RectTransform& strip =
            Scene::FindNamed("Banner")->FindDescendant("Strip")->Require<RectTransform>();
        return {strip.Owner().ToWorld(strip.LocalRect().min), strip.Owner().ToWorld(strip.LocalRect().max)};
    }

    /// The buttons that a press on the banner would reach if it were not drawn.
    static std::vector<std::string> ButtonsUnderIt() {
        // Probes a grid that starts 1 unit inside the strip, at 1, 9, 17 and so on; a button less
        // than 8 units wide or high could fall between the points.
        constexpr float step = 8;
        const Rect strip = Strip();
        Canvas& banner = Scene::FindNamed("Banner")->Require<Canvas>();
        // With its canvas off the banner no longer catches the probes, so they reach what lies
        // beneath. It is switched on again before returning, as later steps need it.
        banner.SetEnabled(false);
        std::vector<std::string> found;
        for (float y = strip.min.y + 1; y < strip.max.y; y += step) {
            for (float x = strip.min.x + 1; x < strip.max.x; x += step) {
                const Object* receiver = PointerRouter::ReceiverAt({x, y});
                // Skips points that hit nothing or something other than a button, and lists each
                // name once however many points hit it.
                if (!receiver || !receiver->Get<Button>() || std::ranges::count(found, receiver->Name()))
                    continue;
                found.push_back(receiver->Name());
            }
        }
        banner.SetEnabled(true);
        return found;
    }
};

TEST_F(BannerTest, APressOnItNeitherAimsNorShoots) {
    int shots = 0;
    GameActions::OnPlayerShoot.Register({this, [&shots](Object&) { ++shots; }});
    OpenLevel(4);
    const Rect strip = Strip();
    driver->Press(strip.Center());
    Wait(0.3);
    driver->Release();
    // The second press starts near the strip's left end and is dragged to the middle of the
    // screen: a press that began on the banner must not turn into aiming when it leaves it.
    driver->Press({strip.min.x + 20, strip.Center().y});
    driver->Move(Screen::Size() / 2.0f);
    Wait(0.3);
    driver->Release();
    Wait(1);
    EXPECT_EQ(shots, 0);
    // Catches a press that began to aim but never fired, which the shot count alone would miss.
    EXPECT_EQ(JournalCount("sound snd_start_aiming"), 0);
}

TEST_F(BannerTest, NothingThatOpensInALevelHasAButtonUnderIt) {
    for (const auto& [size, notch] : {std::pair(Vec2(540, 960), 0.0f), {Vec2(1080, 2340), 160.0f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Size and notch are set before the level opens, so that it is laid out for them. The
        // second screen is taller in proportion, about 2.17 to 1 against 1.78 to 1.
        Screen::Resize(size);
        Screen::SetNotch(notch);
        OpenLevel(4);
        EXPECT_THAT(ButtonsUnderIt(), IsEmpty()) << "the level";

        Template("Prefabs/UI/SkinsPanel/SkinsPanel").Create();
        Wait(1);
        EXPECT_THAT(ButtonsUnderIt(), IsEmpty()) << "the skins";
        Play("tap BallTab\nwait 0.5");
        EXPECT_THAT(ButtonsUnderIt(), IsEmpty()) << "the balls";
        Play("tap SkinLotteryButton.DrawNewSkin\nuntil UI_CabinetRewardPanelController\nwait 1");
        EXPECT_THAT(ButtonsUnderIt(), IsEmpty()) << "the drawn skin";
        // Both the reward panel and the skins menu must be gone before the level is lost, or the
        // probes could meet their buttons instead of the lose panel's.
        Play(
            "tap UI_CabinetRewardPanelController.OnCloseButtonPressed\ngone UI_CabinetRewardPanelController "
            "1");
        Play("tap SkinsMenu.OnBackAction\ngone SkinsMenu 1");

        Lose(4);
        Wait(1);
        EXPECT_THAT(ButtonsUnderIt(), IsEmpty()) << "the lose panel";
        Win(4);
        EXPECT_THAT(ButtonsUnderIt(), IsEmpty()) << "the win panel";
    }
}

}  // namespace

}  // namespace gridlash
