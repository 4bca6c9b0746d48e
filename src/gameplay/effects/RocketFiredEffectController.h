#pragma once

#include "engine/render/ParticleSystem.h"

namespace gridlash {

/// Plays a muzzle flash on every shot of the player.
class RocketFiredEffectController : public Component {
public:
    static void Describe(Type<RocketFiredEffectController>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPlayerShoot(Object& shot);

    Handle<ParticleSystem> muzzleParticleSystem;
};

}  // namespace gridlash
