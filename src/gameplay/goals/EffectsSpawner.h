#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// Shows an effect at a chosen spot, moved in from the edges so that all of it is seen.
class EffectsSpawner : public Component {
public:
    static void Describe(Type<EffectsSpawner>& type);

    void SpawnEffect() const;
    Vec2 PositionInRange() const;

private:
    Template effectPrefab;
    Handle<Object> spawnPosition;
};

}  // namespace gridlash
