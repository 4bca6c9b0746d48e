#include <set>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Drawing.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Device.h"
#include "support/GameTest.h"
#include "support/LongRuns.h"
#include "whole_game/Buttons.h"

namespace gridlash {
namespace {

/// Taps, drags and backs its way through the game at random. For a long run, set MONKEY_MINUTES (of game
/// time) and MONKEY_SEED.
class MonkeyTest : public GameTest {
protected:
    Vec2 AnyPoint() {
        const float x = chance.Value();
        return Screen::Size() * Vec2(x, chance.Value());
    }

    void TapAButton() {
        const std::vector<PointerTarget*> buttons = ReachableButtons();
        if (buttons.empty()) return;
        const PointerTarget& button = *buttons[chance.Index(buttons.size())];
        tapped.insert(button.Owner().Name());
        driver->Press(button.GetRect().ScreenCenter());
        driver->Release();
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        const int frames = chance.Between(0, 12);
        driver->Press(from);
        for (int frame = 1; frame <= frames; ++frame)
            driver->Move(Lerp(from, to, static_cast<float>(frame) / frames));
        if (chance.Value() < 0.1f) Play("back");
        driver->Release();
    }

    void Act() {
        // With a level open it mostly shoots, or it would never see one end.
        const float tapShare =
            Scene::ActiveName() == "GameRoom" && ReachableButtons().size() <= 3 ? 0.12f : 0.7f;
        const float draw = chance.Value();
        if (draw < tapShare) {
            TapAButton();
        } else if (draw < 0.92f) {
            Drag();
        } else {
            Play("back");
        }
        // Often with no pause at all: a second press in the middle of a transition finds the most.
        if (chance.Value() < 0.6f) driver->RunFrames(chance.Between(1, 50));
        // Refusing consent quits; carry on as if the game had been left running.
        if (Device::IsQuitting()) Device::Start({true, options.dataFolder, options.language});
    }

    bool FindsTheWayToTheMenu() {
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (CanPress("MainMenuController.OnPlayButtonPressed")) return true;
            Play("back\nwait 0.5");
            if (!CanPress("MainMenuController.OnPlayButtonPressed")) TapAButton();
            if (Device::IsQuitting()) Device::Start({true, options.dataFolder, options.language});
            Wait(0.5);
        }
        return false;
    }

    RandomGenerator chance{static_cast<std::uint64_t>(FromEnvironment("MONKEY_SEED", 1))};
    std::set<std::string> tapped;
};

TEST_F(MonkeyTest, NothingBreaksAndEveryScreenCanBeLeft) {
    options.settings = {"unlockAll=true"};
    options.size = Vec2(135, 240);
    Launch();
    UserPreferences::instance()->playerData.money = 50000;

    const double end = 60.0 * FromEnvironment("MONKEY_MINUTES", 12);
    while (Time::RealNow() < end) {
        for (int action = 0; action < 150; ++action) Act();
        TakeScreenshot();
        ASSERT_TRUE(FindsTheWayToTheMenu())
            << "stuck in " << Scene::ActiveName() << " at " << Time::RealNow() << " s";
        ASSERT_THAT(errors, testing::IsEmpty());
    }
    EXPECT_FALSE(Logged("MISSING LANG"));
    EXPECT_GT(UserPreferences::instance()->playerData.completedGamesNumber, 0);
    EXPECT_GT(tapped.size(), 10U);
}

}  // namespace
}  // namespace gridlash
