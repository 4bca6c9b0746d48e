#include "engine/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace gridlash {

void RegisterEngineComponents() {
    using ComponentRegistry::Add;

    // Physics

    // Drawing

    // UI

    // Animation

    // Sound
}

}  // namespace gridlash
