#include "app/ComponentList.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/core/BackManager.h"
#include "frame/core/Globals.h"

namespace gridlash {

void RegisterGameComponents() {
    using ComponentRegistry::Add;

    // Frame
    Add<BackManager>();
    Add<Globals>();

    // Sound

    // Level flow

    // Player, shots and effects

    // Enemies and ragdolls

    // Goals and props

    // Mechanisms

    // Shared screen parts

    // Level screen and end panels

    // Menus

    // Skins

    // Achievements and cabinets

    // Loot boxes

    // Adverts

    // House adverts and cross-promotion

    // Other services
}

}  // namespace gridlash
