/*
 * Registers the fields of the two look records and finds a world's look by a linear search through
 * the list.
 */
#include "frame/levels/WorldsVisuals.h"

#include <algorithm>

namespace gridlash {

void WorldVisuals::Describe(Type<WorldVisuals>& type) {
    type.Field("worldId", &WorldVisuals::worldId);
    type.Field("LockColor", &WorldVisuals::LockColor);
    type.Field("SectionSprite", &WorldVisuals::SectionSprite);
    type.Field("WorldBackground", &WorldVisuals::WorldBackground);
}

void WorldsVisuals::Describe(Type<WorldsVisuals>& type) {
    type.Field("worldVisuals", &WorldsVisuals::worldVisuals);
}

// When two records share an id the first one wins. The result is a copy, so changing it leaves the
// list alone.
WorldVisuals WorldsVisuals::OfWorld(int worldId) const {
    const auto found = std::ranges::find(worldVisuals, worldId, &WorldVisuals::worldId);
    return found == worldVisuals.end() ? WorldVisuals() : *found;
}

}  // namespace gridlash
