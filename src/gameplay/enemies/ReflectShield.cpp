/*
 * Handles shots that strike the coach's board. ReflectShield turns their velocity round itself,
 * since a trigger doesn't push bodies back; EnemyCoachBoardHitDetector only reports, and only
 * balls.
 */
#include "gameplay/enemies/ReflectShield.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"

namespace gridlash {

void ReflectShield::Describe(Type<ReflectShield>& type) {
    type.State("projectileMask", &ReflectShield::projectileMask);
}

void ReflectShield::OnStart() {
    projectileMask = LayerMask::Of({GameData::BULLET_LAYER_NAME, GameData::GRENADE_LAYER_NAME});
}

void ReflectShield::OnTriggerEnter(Collider& other) {
    Rigidbody* shot = other.Body();
    // A collider without a body has no velocity to reflect.
    if (!shot || !projectileMask.Contains(other.Owner().Layer())) return;

    AudioController::instance()->Play("snd_knight_hit");
    // Reverses the part of the velocity along the right axis and keeps the rest: with the axis at
    // (1, 0), (-10, 3) becomes (10, 3).
    shot->SetVelocity(glm::reflect(shot->Velocity(), Owner().Right()));
    GameActions::OnCoachBoardHit();
}

void EnemyCoachBoardHitDetector::OnContactBegin(const Contact& contact) {
    if (contact.OtherLayer() == GameData::BULLET_LAYER()) GameActions::OnCoachBoardHit();
}

}  // namespace gridlash
