/*
 * Pairs field names with the members of an achievement's definition, and makes the save record
 * that an achievement starts with.
 */
#include "collections/achievements/AchievementDefinition.h"

namespace gridlash {

void AchievementDefinition::Describe(Type<AchievementDefinition>& type) {
    type.Field("name", &AchievementDefinition::name);
    type.Field("order", &AchievementDefinition::order);
    type.Field("GPGSName", &AchievementDefinition::GPGSName);
    type.Field("GPGSId", &AchievementDefinition::GPGSId);
    type.Field("category", &AchievementDefinition::category);
    type.Field("orderInCategory", &AchievementDefinition::orderInCategory);
    type.Field("lockedSprite", &AchievementDefinition::lockedSprite);
    type.Field("unlockedSprite", &AchievementDefinition::unlockedSprite);
    type.Field("trophyImage", &AchievementDefinition::trophyImage);
    type.Field("coinsReward", &AchievementDefinition::coinsReward);
    type.Field("canBeHidden", &AchievementDefinition::canBeHidden);
    type.Field("valueToUnlock", &AchievementDefinition::valueToUnlock);
}

// The record receives the cloud name, the id and the threshold; texts, pictures and reward stay in
// the definition.
std::shared_ptr<AchievementSaveData> AchievementDefinition::CreateSaveData() const {
    auto data = std::make_shared<AchievementSaveData>(GPGSName, GPGSId, valueToUnlock);
    // An achievement that can be hidden starts unrevealed, the others start revealed.
    data->revealed = !canBeHidden;
    return data;
}

}  // namespace gridlash
