/*
 * Links the player's shot event to a particle system, for as long as the component exists.
 */
#include "gameplay/effects/RocketFiredEffectController.h"

#include "frame/core/GameActions.h"

namespace gridlash {

void RocketFiredEffectController::Describe(Type<RocketFiredEffectController>& type) {
    type.Required("muzzleParticleSystem", &RocketFiredEffectController::muzzleParticleSystem);
}

void RocketFiredEffectController::OnStart() {
    GameActions::OnPlayerShoot.Register({this, &RocketFiredEffectController::OnPlayerShoot});
}

void RocketFiredEffectController::OnDestroy() {
    // Names the same object and method as OnStart did; without this the event would still refer to
    // a destroyed component.
    GameActions::OnPlayerShoot.Unregister({this, &RocketFiredEffectController::OnPlayerShoot});
}

void RocketFiredEffectController::OnPlayerShoot(Object&) {
    muzzleParticleSystem->Play();
}

}  // namespace gridlash
