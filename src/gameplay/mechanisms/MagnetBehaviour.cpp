/*
 * Drives a point effector and the particles that show its direction. Whether the magnet is on is
 * not stored here: it is the active flag of the effector's object, which SetOn writes and IsOn
 * reads. ApplyPolarity turns isPulling into the sign of the force and the choice of particle
 * system, then has SetSize fit that system to the circle path. It must therefore run after each
 * change of isPulling.
 */
#include "gameplay/mechanisms/MagnetBehaviour.h"

#include "gameplay/mechanisms/ParticleControl.h"

namespace gridlash {

void MagnetBehaviour::Describe(Type<MagnetBehaviour>& type) {
    type.Required("PointEffector", &MagnetBehaviour::PointEffector);
    type.Field("PullingParticlePrefab", &MagnetBehaviour::PullingParticlePrefab);
    type.Field("PushingParticlePrefab", &MagnetBehaviour::PushingParticlePrefab);
    type.Field("force", &MagnetBehaviour::force);
    type.Field("isPulling", &MagnetBehaviour::isPulling);
    type.Field("toggleOnAwake", &MagnetBehaviour::toggleOnAwake);
    type.State("CurrentParticleSystem", &MagnetBehaviour::CurrentParticleSystem);
    type.Operation("ToggleMagnet", &MagnetBehaviour::ToggleMagnet);
    type.Operation("SwapForce", &MagnetBehaviour::SwapForce);
}

void MagnetBehaviour::ToggleMagnet() {
    SetOn(!IsOn());
}

void MagnetBehaviour::SwapForce() {
    if (!IsOn()) return;
    // Silenced before ApplyPolarity replaces the handle, or the old system would go on emitting
    // with nothing here pointing to it.
    SetEmission(*CurrentParticleSystem, false);
    isPulling = !isPulling;
    ApplyPolarity();
    SetEmission(*CurrentParticleSystem, true);
}

void MagnetBehaviour::OnStart() {
    circlePathCreator = &Require<CirclePathCreator>();
    // Comes before SetOn, which switches the emission of whichever system has been chosen by then.
    ApplyPolarity();
    SetOn(toggleOnAwake);
}

bool MagnetBehaviour::IsOn() const {
    return PointEffector->Owner().IsActiveSelf();
}

void MagnetBehaviour::SetOn(bool on) {
    PointEffector->Owner().SetActive(on);
    if (CurrentParticleSystem) SetEmission(*CurrentParticleSystem, on);
}

void MagnetBehaviour::ApplyPolarity() {
    // A negative magnitude pulls: with force 100, pulling sets -100 and pushing 100.
    PointEffector->forceMagnitude = isPulling ? -force : force;
    CurrentParticleSystem = isPulling ? PullingParticlePrefab : PushingParticlePrefab;
    SetSize();
}

void MagnetBehaviour::SetSize() {
    const CirclePathCreator& field = *circlePathCreator;
    for (ParticleSystem* particles : {CurrentParticleSystem.Get(), ChildParticles(*CurrentParticleSystem)}) {
        // The child is optional, so its entry may be null.
        if (!particles) continue;
        // They travel one unit a second.
        particles->startLifetime = field.radius;
        particles->arc = field.arcAngle;
        // Pulled particles start out at the rim, pushed ones at the centre.
        particles->radius = isPulling ? field.radius : 0;
    }
    // Turned back by half the arc to centre it on startAngle: 90 with an arc of 60 gives 60.
    CurrentParticleSystem->Owner().SetLocalRotation(field.startAngle - field.arcAngle / 2);
}

}  // namespace gridlash
