/*
 * Looks up the atlas for a figure type and a world in the listed data.
 */
#include "gameplay/enemies/EnemyAtlasesList.h"

#include <algorithm>

namespace gridlash {

void EnemyAtlas::Describe(Type<EnemyAtlas>& type) {
    type.Field("enemyAtlasType", &EnemyAtlas::enemyAtlasType);
    type.Field("spriteAtlases", &EnemyAtlas::spriteAtlases);
}

void EnemyAtlasesList::Describe(Type<EnemyAtlasesList>& type) {
    type.Field("enemyAtlases", &EnemyAtlasesList::enemyAtlases);
}

const SpriteAtlas& EnemyAtlasesList::GetEnemySkinAtlas(int worldId, EnemyAtlasType atlasType) const {
    const auto entry = std::ranges::find(enemyAtlases, atlasType, &EnemyAtlas::enemyAtlasType);
    // An entry without atlases counts as missing too; past this check there is at least one, which
    // the clamp needs for a valid range.
    if (entry == enemyAtlases.end() || entry->spriteAtlases.empty()) {
        throw ContentError("there is no enemy atlas of type {}", NameOf(atlasType));
    }
    const int worlds = static_cast<int>(entry->spriteAtlases.size());
    // With three atlases, world 2 gives index 1, world 5 gives index 2 and world 0 gives index 0.
    return entry->spriteAtlases[std::clamp(worldId, 1, worlds) - 1];
}

}  // namespace gridlash
