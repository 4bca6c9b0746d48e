#pragma once

#include <vector>

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

namespace gridlash {

/// Which set of pictures a figure or a ragdoll wears.
enum class EnemyAtlasType {
    Default,
    DefaultKilled,
    Goalkeeper,
    GoalkeeperKilled,
    EnemyCoach,
    EnemyCoachKilled,
    Mascot,
    MascotKilled,
    MascotGuy,
    MascotGuyKilled,
    Medic,
    MedicKilled,
};

/// One set of pictures in each world's kit, starting with world 1.
struct EnemyAtlas {
    static void Describe(Type<EnemyAtlas>& type);

    EnemyAtlasType enemyAtlasType = EnemyAtlasType::Default;
    std::vector<SpriteAtlas> spriteAtlases;
};

/// The data asset with all the opponents' kits.
struct EnemyAtlasesList {
    static void Describe(Type<EnemyAtlasesList>& type);

    /// Worlds beyond the list share its last atlas.
    const SpriteAtlas& GetEnemySkinAtlas(int worldId, EnemyAtlasType atlasType) const;

    std::vector<EnemyAtlas> enemyAtlases;
};

}  // namespace gridlash
