#include "frame/profile/PlayerData.h"

namespace gridlash {

void PlayerData::Describe(Type<PlayerData>& type) {
    type.Field("music", &PlayerData::music);
    type.Field("sound", &PlayerData::sound);
    type.Field("blood", &PlayerData::blood);
    type.Field("vibration", &PlayerData::vibration);
    type.Field("displayedInterstitialAdsNumber", &PlayerData::displayedInterstitialAdsNumber);
    type.Field("watchedV4VCAdsNumber", &PlayerData::watchedV4VCAdsNumber);
    type.Field("completedGamesNumber", &PlayerData::completedGamesNumber);
    type.Field("gameRestarts", &PlayerData::gameRestarts);
    type.Field("gameRuns", &PlayerData::gameRuns);
    type.Field("levelsCompleted", &PlayerData::levelsCompleted);
    type.Field("gameRated", &PlayerData::gameRated);
    type.Field("rateAppsShowed", &PlayerData::rateAppsShowed);
    type.Field("money", &PlayerData::money);
    type.Field("gems", &PlayerData::gems);
    type.Field("playerName", &PlayerData::playerName);
    type.Field("userId", &PlayerData::userId);
    type.Field("saveDate", &PlayerData::saveDate);
    type.Field("RODOAccepted", &PlayerData::RODOAccepted);
    type.Field("showNewTagOnKillingSpreeGameMode", &PlayerData::showNewTagOnKillingSpreeGameMode);
    type.Field("showNewTagOnBombsGameMode", &PlayerData::showNewTagOnBombsGameMode);
    type.Field("totalPlayTime", &PlayerData::totalPlayTime);
    type.Field("achievements", &PlayerData::achievements);
    type.Field("cabinets", &PlayerData::cabinets);
    type.Field("lootBoxesInInventory", &PlayerData::lootBoxesInInventory);
    type.Field("lootBoxesOpenCounter", &PlayerData::lootBoxesOpenCounter);
    type.Field("unlockedSkinsNames", &PlayerData::unlockedSkinsNames);
    type.Field("unlockedSkinsIds", &PlayerData::unlockedSkinsIds);
    type.Field("equippedSkins", &PlayerData::equippedSkins);
    type.Field("visitedBonusLevelIDs", &PlayerData::visitedBonusLevelIDs);
    type.Field("coinsAdsWatched", &PlayerData::coinsAdsWatched);
}

}  // namespace gridlash
