#pragma once

#include "engine/physics/PointEffector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "gameplay/mechanisms/CirclePathCreator.h"

namespace gridlash {

/// Pulls or pushes the bodies in its field.
class MagnetBehaviour : public Component {
public:
    static void Describe(Type<MagnetBehaviour>& type);

    void ToggleMagnet();
    /// Turns pulling into pushing and back; a magnet that is off ignores it.
    void SwapForce();

private:
    void OnStart() override;

    bool IsOn() const;
    void SetOn(bool on);
    void ApplyPolarity();
    /// Fits the current particles to the field.
    void SetSize();

    Handle<gridlash::PointEffector> PointEffector;
    Handle<ParticleSystem> PullingParticlePrefab;
    Handle<ParticleSystem> PushingParticlePrefab;
    float force = 100;
    bool isPulling = true;
    bool toggleOnAwake = true;

    Handle<CirclePathCreator> circlePathCreator;
    Handle<ParticleSystem> CurrentParticleSystem;
};

}  // namespace gridlash
