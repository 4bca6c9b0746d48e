/*
 * Plays a sound on contact according to what struck and how fast. Neither component keeps any
 * state.
 */
#include "gameplay/props/ImpactSounds.h"

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameData.h"

namespace gridlash {
namespace {

constexpr float silentObjectSpeed = 3;
constexpr float silentGlassSpeed = 4;

}  // namespace

void PhysicalObjectBehaviour::OnContactBegin(const Contact& contact) {
    // Ball hits are silent here, and so is a speed of exactly 3.
    if (contact.OtherLayer() != GameData::BULLET_LAYER() && contact.Speed() > silentObjectSpeed) {
        AudioController::instance()->Play("snd_physical_object_hit");
    }
}

void BulletproofGlassBehaviour::OnContactBegin(const Contact& contact) {
    // The ball rings the glass at any speed; anything else must be faster than 4.
    if (contact.OtherLayer() == GameData::BULLET_LAYER() || contact.Speed() > silentGlassSpeed) {
        AudioController::instance()->Play("snd_hit_glass");
    }
}

}  // namespace gridlash
