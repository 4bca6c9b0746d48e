#pragma once

#include "engine/render/ParticleSystem.h"

namespace gridlash {

/// The first particle system below this one, if there is any.
ParticleSystem* ChildParticles(const ParticleSystem& particles);

/// Switches the emission of a system and of the first one below it.
void SetEmission(ParticleSystem& particles, bool emitting);

}  // namespace gridlash
