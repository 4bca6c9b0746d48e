/*
 * Separates a particle effect from its parent, so that it isn't removed along with it. DetachAll
 * therefore has to run before the carrier is destroyed.
 */
#include "gameplay/effects/ParticleDetacher.h"

namespace gridlash {

void ParticleDetacher::Describe(Type<ParticleDetacher>& type) {
    type.Field("stopEmitting", &ParticleDetacher::stopEmitting);
    type.Field("destroyAfter", &ParticleDetacher::destroyAfter);
    type.Operation("Detach", &ParticleDetacher::Detach);
    type.Operation("PlayAndDetach", &ParticleDetacher::PlayAndDetach);
}

void ParticleDetacher::OnCreate() {
    particles = &Require<ParticleSystem>();
}

void ParticleDetacher::DetachAll(Object& carrier) {
    for (ParticleDetacher* detacher : carrier.GetAllInChildren<ParticleDetacher>()) detacher->Detach();
}

void ParticleDetacher::Detach() {
    Owner().SetParent(nullptr);
    // The countdown starts at the moment of detaching, not when the effect began to play.
    if (destroyAfter) Owner().DestroyAfter(particles->duration);
    if (stopEmitting) particles->Stop();
}

void ParticleDetacher::PlayAndDetach() {
    particles->Play();
    Detach();
}

}  // namespace gridlash
