#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/profile/AchievementSaveData.h"
#include "frame/profile/CabinetSaveData.h"
#include "frame/profile/LootBoxesInInventory.h"
#include "frame/profile/LootBoxesOpenCounter.h"
#include "frame/profile/SerializableTimeSpan.h"
#include "frame/profile/SkinKeyValuePair.h"

namespace gridlash {

/// Everything that is saved about the player, except the progress through the levels.
/// Achievements, cabinets and chests are shared with their managers and views, which change them in place.
struct PlayerData {
    static void Describe(Type<PlayerData>& type);

    bool music = true;
    bool sound = true;
    bool blood = true;
    bool vibration = true;

    int displayedInterstitialAdsNumber = 0;
    int watchedV4VCAdsNumber = 0;
    int completedGamesNumber = 0;
    int gameRestarts = 0;
    /// Visits to the main menu.
    int gameRuns = 0;
    int levelsCompleted = 0;
    bool gameRated = false;
    int rateAppsShowed = 0;

    int money = 500;
    int gems = 30;

    std::string playerName;
    std::string userId;
    std::string saveDate;
    /// Privacy consent.
    bool RODOAccepted = false;
    bool showNewTagOnKillingSpreeGameMode = true;
    bool showNewTagOnBombsGameMode = true;
    SerializableTimeSpan totalPlayTime;

    std::vector<std::shared_ptr<AchievementSaveData>> achievements;
    std::vector<std::shared_ptr<CabinetSaveData>> cabinets;
    LootBoxesInInventory lootBoxesInInventory;
    LootBoxesOpenCounter lootBoxesOpenCounter;
    /// How older profiles list their skins; only read.
    std::vector<std::string> unlockedSkinsNames;
    std::vector<std::string> unlockedSkinsIds;
    std::vector<SkinKeyValuePair> equippedSkins;
    std::vector<int> visitedBonusLevelIDs;
    int coinsAdsWatched = 0;
};

}  // namespace gridlash
