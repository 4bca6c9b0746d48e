/*
 * Pairs a particle system with the first one found beneath its owner's children, taken in order,
 * so that both emit or stop together; without such a child only the given system is switched.
 */
#include "gameplay/mechanisms/ParticleControl.h"

namespace gridlash {

ParticleSystem* ChildParticles(const ParticleSystem& particles) {
    for (const Object* child : particles.Owner().Children()) {
        if (ParticleSystem* found = child->GetInChildren<ParticleSystem>()) return found;
    }
    return nullptr;
}

void SetEmission(ParticleSystem& particles, bool emitting) {
    particles.emissionEnabled = emitting;
    if (ParticleSystem* child = ChildParticles(particles)) child->emissionEnabled = emitting;
}

}  // namespace gridlash
