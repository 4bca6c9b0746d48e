#pragma once

#include <vector>

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

namespace gridlash {

/// How one world looks in the level picker and behind the level's number at its start.
struct WorldVisuals {
    static void Describe(Type<WorldVisuals>& type);

    int worldId = 0;
    Color LockColor = Color::Clear();
    Sprite SectionSprite;
    Sprite WorldBackground;
};

/// The data asset that lists the looks of the worlds.
struct WorldsVisuals {
    static void Describe(Type<WorldsVisuals>& type);

    /// An empty record for a world that is not listed.
    WorldVisuals OfWorld(int worldId) const;

    std::vector<WorldVisuals> worldVisuals;
};

}  // namespace gridlash
