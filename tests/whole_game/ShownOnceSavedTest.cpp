#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "collections/achievements/AchievementsManager.h"
#include "collections/skins/UI_CabinetRewardPanelController.h"
#include "engine/core/Input.h"
#include "engine/storage/SavedFiles.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

/// Keeps the writing thread busy on a file of its own until released, or for a minute at most: a slow disk
/// that a frame must not wait for. A game that did wait is caught by the minute, which no busy machine takes
/// to run the frames before the release.
class WriterHold {
public:
    SavedFiles::Content Content() {
        return [this] {
            std::unique_lock lock(mutex);
            timedOut = !changed.wait_for(lock, std::chrono::minutes(1), [this] { return released; });
            return std::string();
        };
    }

    void Release() {
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }

    /// The game waited for the disk in the end.
    bool TimedOut() {
        const std::lock_guard lock(mutex);
        return timedOut;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool timedOut = false;
};

/// Outlives the writing thread's use of it.
WriterHold hold;

bool moneyShown = false;

/// Something the player gains at a tap, from a fresh profile with 1000 coins.
struct Gain {
    const char* name;
    /// Unlocked before the screen opens.
    const char* achievement;
    const char* open;
    const char* tap;
    bool (*shown)();
    /// What the profile on the disk holds of it.
    int (*gained)(const PlayerData& before, const PlayerData& saved);
    int expected;
};

void PrintTo(const Gain& gain, std::ostream* out) {
    *out << gain.name;
}

bool MoneyShown() {
    return moneyShown;
}

bool BoughtSkinShown() {
    return !Scene::FindNamed("Buy");
}

bool PrizeShown() {
    return Scene::Find<UI_CabinetRewardPanelController>() != nullptr;
}

int SkinsGained(const PlayerData& before, const PlayerData& saved) {
    return static_cast<int>(saved.unlockedSkinsIds.size() - before.unlockedSkinsIds.size());
}

int CoinsGained(const PlayerData& before, const PlayerData& saved) {
    return saved.money - before.money;
}

int PaidForSkin(const PlayerData& before, const PlayerData& saved) {
    const bool owned =
        std::ranges::find(saved.unlockedSkinsIds, "Ball_skin001") != saved.unlockedSkinsIds.end();
    return owned ? before.money - saved.money : 0;
}

const Gain gains[] = {
    {"CoinsForAnAdvert", nullptr, "wait 1", "tap CoinsForAdsButtonController.OnButtonPressed", MoneyShown,
     CoinsGained, 100},
    {"AClaimedReward", "gl.hattrick", "tap AchievementsButton\nwait 1", "tap ClaimButton", MoneyShown,
     CoinsGained, 150},
    {"ABoughtSkin", nullptr,
     "tap SkinsButton\nuntil SkinsMenu\ntap BallTab\nwait 0.5\ntap \"Skin Button skin001\"", "tap Buy",
     BoughtSkinShown, PaidForSkin, 200},
    {"ADrawnSkin", nullptr, "tap SkinsButton\nuntil SkinsMenu\ntap BallTab\nwait 0.5",
     "tap SkinLotteryButton.DrawNewSkin", PrizeShown, SkinsGained, 1},
};

class ShownOnceSaved : public GameTest, public testing::WithParamInterface<Gain> {
protected:
    static PlayerData Saved() { return UserPreferences::instance()->LoadFromFile(); }
};

TEST_P(ShownOnceSaved, WhileTheDiskIsSlowTheGameRunsOnAndShowsTheGainOnceItIsOnTheDisk) {
    const Gain& gain = GetParam();
    Launch();
    Play("tap AgreeButton");
    // As in the game: nobody waits for the disk at the end of a frame.
    driver->waitForSaves = false;
    PlayerCurrency::SetMoney(1000);
    // The menu hides its extras from a newcomer.
    GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
    if (gain.achievement) AchievementsManager::instance()->UnlockAchievement(gain.achievement);
    UserPreferences::instance()->Save();
    Play("scene MainMenu\nwait 0.5");
    Play(gain.open);
    SavedFiles::Flush();
    const PlayerData before = Saved();
    PlayerCurrency::OnMoneyValueChanged.Register({this, [] { moneyShown = true; }});

    SavedFiles::Write(options.dataFolder / "held", hold.Content());
    Play(gain.tap);
    // A second press at once changes nothing.
    driver->Press(Input::PointerPosition());
    driver->Release();
    Wait(0.5);
    EXPECT_FALSE(hold.TimedOut());
    EXPECT_FALSE(gain.shown());
    EXPECT_EQ(gain.gained(before, Saved()), 0);

    hold.Release();
    constexpr double secondsForTheDisk = 20;
    int onDiskWhenShown = 0;
    EXPECT_TRUE(WaitAlongsideTheDisk(
        [&] {
            if (!gain.shown()) return false;
            onDiskWhenShown = gain.gained(before, Saved());
            return true;
        },
        secondsForTheDisk));
    EXPECT_EQ(onDiskWhenShown, gain.expected);
    Wait(1);
    SavedFiles::Flush();
    EXPECT_EQ(gain.gained(before, Saved()), gain.expected);
}

INSTANTIATE_TEST_SUITE_P(Gains, ShownOnceSaved, testing::ValuesIn(gains),
                         [](const testing::TestParamInfo<Gain>& info) { return info.param.name; });

}  // namespace
}  // namespace gridlash
