/*
 * Lists what a saved profile consists of, pairing each member with the name it is registered
 * under. Counts and balances also carry a range, and nested records bring the fields and ranges of
 * their own `Describe`.
 */
#include "frame/profile/PlayerData.h"

#include <limits>

namespace gridlash {
namespace {

/// Counts and coins: what no play can bring below zero.
constexpr Range notNegative{0, std::numeric_limits<int>::max()};

}  // namespace

void PlayerData::Describe(Type<PlayerData>& type) {
    type.Field("music", &PlayerData::music);
    type.Field("sound", &PlayerData::sound);
    type.Field("blood", &PlayerData::blood);
    type.Field("vibration", &PlayerData::vibration);
    // The upper end is the largest int, so the range rules out negative numbers and nothing else:
    // -1 is outside, 0 is inside.
    type.Field("displayedInterstitialAdsNumber", &PlayerData::displayedInterstitialAdsNumber, notNegative);
    type.Field("watchedV4VCAdsNumber", &PlayerData::watchedV4VCAdsNumber, notNegative);
    type.Field("completedGamesNumber", &PlayerData::completedGamesNumber, notNegative);
    type.Field("gameRestarts", &PlayerData::gameRestarts, notNegative);
    type.Field("gameRuns", &PlayerData::gameRuns, notNegative);
    type.Field("levelsCompleted", &PlayerData::levelsCompleted, notNegative);
    type.Field("gameRated", &PlayerData::gameRated);
    type.Field("rateAppsShowed", &PlayerData::rateAppsShowed, notNegative);
    // An empty purse is valid. The defaults of 500 coins and 30 gems belong to a new profile, not
    // to a balance of 0.
    type.Field("money", &PlayerData::money, notNegative);
    type.Field("gems", &PlayerData::gems, notNegative);
    type.Field("playerName", &PlayerData::playerName);
    type.Field("userId", &PlayerData::userId);
    // Filled in by `UserPreferences` just before it turns the profile into a record.
    type.Field("saveDate", &PlayerData::saveDate);
    type.Field("RODOAccepted", &PlayerData::RODOAccepted);
    type.Field("showNewTagOnKillingSpreeGameMode", &PlayerData::showNewTagOnKillingSpreeGameMode);
    type.Field("showNewTagOnBombsGameMode", &PlayerData::showNewTagOnBombsGameMode);
    // Decides between the local and the cloud profile in `UserPreferences::Load`, so it must be
    // stored with the rest.
    type.Field("totalPlayTime", &PlayerData::totalPlayTime);
    // Held by shared pointers: a load brings new objects, and a pointer kept from before it no
    // longer leads into the profile.
    type.Field("achievements", &PlayerData::achievements);
    type.Field("cabinets", &PlayerData::cabinets);
    type.Field("lootBoxesInInventory", &PlayerData::lootBoxesInInventory);
    type.Field("lootBoxesOpenCounter", &PlayerData::lootBoxesOpenCounter);
    // Must stay registered along with the ids, or the skins listed in older profiles would not be
    // read.
    type.Field("unlockedSkinsNames", &PlayerData::unlockedSkinsNames);
    type.Field("unlockedSkinsIds", &PlayerData::unlockedSkinsIds);
    type.Field("equippedSkins", &PlayerData::equippedSkins);
    type.Field("visitedBonusLevelIDs", &PlayerData::visitedBonusLevelIDs);
    type.Field("coinsAdsWatched", &PlayerData::coinsAdsWatched, notNegative);
}

}  // namespace gridlash
