/*
 * Registers a catalogue entry's members under the names used for them in data.
 */
#include "collections/skins/SkinData.h"

namespace gridlash {

void SkinData::Describe(Type<SkinData>& type) {
    type.Field("name", &SkinData::name);
    type.Field("id", &SkinData::id);
    type.Field("type", &SkinData::type);
    type.Field("lockedPreviewImage", &SkinData::lockedPreviewImage);
    type.Field("unlockedPreviewImage", &SkinData::unlockedPreviewImage);
    type.Field("price", &SkinData::price);
    type.Field("isDefault", &SkinData::isDefault);
    type.Field("isAchievementReward", &SkinData::isAchievementReward);
    // Ownership is registered as state, apart from the fields above, which describe the skin
    // itself.
    type.State("isUnlocked", &SkinData::isUnlocked);
}

}  // namespace gridlash
