/*
 * Plays the bonus room from its info panel to the next level by script, and compares the coins
 * shown with the money in the saved profile.
 */
#include "frame/profile/UserPreferences.h"
#include "screens/currency/CoinsCounter.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using BonusRoomTest = GameTest;

TEST_F(BonusRoomTest, TheFirstShotToEndBanksTheCoinsOnceAndLeadsOnToALevel) {
    options.scene = "BonusRoom";
    Launch();
    const PlayerData& profile = UserPreferences::instance()->playerData;
    // Copied before play, because profile refers to the live data.
    const int moneyBefore = profile.money;
    Play(R"(until BonusInfoPanel
            gone BonusInfoPanel
            wait 0.1
            shoot 2.7 -3.86
            gone BallBehaviour)");
    const int coins = Scene::Find<CoinsCounter>()->CoinsCount();
    EXPECT_GT(coins, 20);

    Play("shoot 0 0\nuntil UI_WinPanel 3");
    EXPECT_EQ(JournalCount("sound snd_lighting_bolt_start"), 1);
    // Reading the file back proves that the reward was written to disk, and a second shot must not
    // have paid it again.
    const PlayerData saved = UserPreferences::instance()->LoadFromFile();
    EXPECT_EQ(saved.money, moneyBefore + coins);
    EXPECT_EQ(saved.levelsCompleted, 1);

    Play("tap UI_WinPanel.NextButtonPressed\nuntil GameController");
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace gridlash
