#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// Creates a particle effect and removes it after one run. An empty template shows nothing.
inline void PlayOneShotEffect(const Template& effect, Vec2 position, float rotation = 0) {
    if (!effect) return;
    auto& particles = effect.Create<ParticleSystem>({.position = position, .rotation = rotation});
    particles.Owner().DestroyAfter(particles.duration);
}

}  // namespace gridlash
