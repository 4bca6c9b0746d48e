/*
 * Starts the game with a profile whose counters already stand at their highest value, plays
 * through actions that count, and checks that none has moved. One more step would be undefined
 * behaviour for an int and would wrap the unsigned counter round to 0.
 */
#include <limits>

#include "engine/storage/DES.h"
#include "screens/end_panels/GameEndPermissions.h"
#include "support/LevelFlowTest.h"

namespace gridlash {
namespace {

constexpr int most = std::numeric_limits<int>::max();

using Counters = LevelFlowTest;

TEST_F(Counters, StopAtTheLargestNumberOverALongLife) {
    // Argument 0 fills the seven int counters and argument 1 the unsigned one; the doubled braces
    // come out as the single ones of the JSON.
    const std::string profile =
        fmt::format(R"({{"displayedInterstitialAdsNumber":{0},"completedGamesNumber":{0},"gameRestarts":{0},)"
                    R"("gameRuns":{0},"levelsCompleted":{0},"rateAppsShowed":{0},"coinsAdsWatched":{0},)"
                    R"("lootBoxesOpenCounter":{{"openingCounters":[{{"lootBoxType":1,"openCount":{1}}}]}}}})",
                    most, std::numeric_limits<std::uint32_t>::max());
    options.settings.emplace_back("profileKey=TestKey1");
    // The file has to be encrypted with the same key as the setting above and be in place before
    // the launch, or the game would not start from these numbers.
    WriteTestFile(options.dataFolder / "userPreferences.dat", DES::EncryptToBase64(profile, "TestKey1"));
    LaunchWithAdverts();

    Play("scene Empty");
    Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "Prefabs/UI/Adverts/CoinsForAdvertButton"}]})");
    Play("wait 0.1\ntap CoinsForAdsButtonController.OnButtonPressed\ntap PlaceholderAdvert.Close");
    Win(1);
    GameEndPermissions::ShowRestartAd();
    GameEndPermissions::ShowAd();
    GameEndPermissions::ShowRateAppPanel();
    // The loot box counter is raised directly instead of through play.
    Profile().lootBoxesOpenCounter.AddOpeningToCounter(LootBoxType::COMMON);
    Play(R"(scene BonusRoom
            until BonusInfoPanel
            gone BonusInfoPanel
            wait 0.1
            shoot 2.7 -3.86
            gone BallBehaviour
            shoot 0 0
            until UI_WinPanel 3)");
    Wait(0.1);

    const PlayerData& counted = Profile();
    for (const auto& [name, count] :
         {std::pair{"displayedInterstitialAdsNumber", counted.displayedInterstitialAdsNumber},
          {"completedGamesNumber", counted.completedGamesNumber},
          {"gameRestarts", counted.gameRestarts},
          {"gameRuns", counted.gameRuns},
          {"levelsCompleted", counted.levelsCompleted},
          {"rateAppsShowed", counted.rateAppsShowed},
          {"coinsAdsWatched", counted.coinsAdsWatched}}) {
        // The name goes into the message because the seven checks share one line.
        EXPECT_EQ(count, most) << name;
    }
    // Checked apart from the list, whose counts are int, because its highest value does not fit in
    // one.
    EXPECT_EQ(counted.lootBoxesOpenCounter.GetOpeningsCounter(LootBoxType::COMMON),
              std::numeric_limits<std::uint32_t>::max());
}

}  // namespace
}  // namespace gridlash
