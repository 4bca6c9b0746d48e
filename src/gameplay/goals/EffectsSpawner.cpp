/*
 * Creates the effect at the chosen position, clamped to the main camera's view less a margin;
 * without a template nothing is created.
 */
#include "gameplay/goals/EffectsSpawner.h"

#include "engine/render/Camera.h"

namespace gridlash {

void EffectsSpawner::Describe(Type<EffectsSpawner>& type) {
    type.Field("effectPrefab", &EffectsSpawner::effectPrefab);
    type.Required("spawnPosition", &EffectsSpawner::spawnPosition);
    type.Operation("SpawnEffect", &EffectsSpawner::SpawnEffect);
}

void EffectsSpawner::SpawnEffect() const {
    if (effectPrefab) effectPrefab.Create({.position = PositionInRange()});
}

Vec2 EffectsSpawner::PositionInRange() const {
    constexpr Vec2 margin{2.5f, 2};
    const Vec2 wanted = spawnPosition->Position();
    const Camera* camera = Camera::Main();
    if (!camera) return wanted;
    const Vec2 center = camera->Owner().Position();
    const Vec2 reach = camera->HalfSize() - margin;
    // With the camera at (0, 0), half size (5, 9) and reach (2.5, 7), a wanted (4, -8) becomes
    // (2.5, -7).
    return glm::min(glm::max(wanted, center - reach), center + reach);
}

}  // namespace gridlash
