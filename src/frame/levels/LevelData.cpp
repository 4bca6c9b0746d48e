/*
 * Exposes a level's fields by name and adds up its shots.
 */
#include "frame/levels/LevelData.h"

#include "engine/core/Saturating.h"
#include "frame/core/GameData.h"

namespace gridlash {

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("absoluteLevelId", &LevelData::absoluteLevelId);
    type.Field("worldId", &LevelData::worldId);
    type.Field("levelId", &LevelData::levelId);
    type.Field("goldBulletCount", &LevelData::goldBulletCount);
    type.Field("winCondition", &LevelData::winCondition);
}

int LevelData::AllBullets() const {
    // The sum stops at the limit of int instead of overflowing, however large the gold count is.
    return SaturatingAdd(goldBulletCount, GameData::NORMAL_BULLETS);
}

}  // namespace gridlash
