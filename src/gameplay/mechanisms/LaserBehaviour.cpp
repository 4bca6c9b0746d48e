/*
 * Casts a ray on each physics step and fits the beam's sprites, collider and end particles to the
 * distance found. The drawn height of the beam sprite doubles as the stored length that later
 * steps compare with. Sound is shared through static state: the first laser to ask starts the hum,
 * and the buzz plays while at least one laser is listed as wanting it.
 */
#include "gameplay/mechanisms/LaserBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "frame/audio/AudioController.h"
#include "gameplay/mechanisms/LaserEffector.h"
#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {
namespace {

constexpr auto humClip = "snd_laser_idle_loop";
constexpr auto buzzClip = "snd_laser_collision_loop";

/// A beam buzzes while its length is further than this from the one it began with.
constexpr float buzzThreshold = 0.2f;

void PlayLoop(const char* clip) {
    AudioController::instance()->Play(clip, nullptr, /*multipleScenes=*/false, /*loop=*/true);
}

}  // namespace

void LaserBehaviour::Describe(Type<LaserBehaviour>& type) {
    type.Field("PerformExplosion", &LaserBehaviour::PerformExplosion);
    type.Required("beamTransform", &LaserBehaviour::beamTransform);
    type.Required("beamSpriteRenderer", &LaserBehaviour::beamSpriteRenderer);
    type.Required("shineSpriteRenderer", &LaserBehaviour::shineSpriteRenderer);
    type.Required("beamCollider", &LaserBehaviour::beamCollider);
    type.Required("laserEndParticles", &LaserBehaviour::laserEndParticles);
    type.Field("maxBeamSize", &LaserBehaviour::maxBeamSize);
    type.Field("beamLayerMask", &LaserBehaviour::beamLayerMask);
    type.State("initialDistance", &LaserBehaviour::initialDistance);
    type.State("BeamDistance", &LaserBehaviour::BeamDistance);
    type.State("SoundPlaying", &LaserBehaviour::SoundPlaying);
    type.State("InteractionSoundPlaying", &LaserBehaviour::InteractionSoundPlaying);
}

void LaserBehaviour::OnEnable() {
    ++lasersSwitchedOn;
    // On the first enabling `started` is still false and the hum is left to OnStart; later ones
    // start it here.
    if (started) StartHum();
}

void LaserBehaviour::OnStart() {
    started = true;
    StartHum();
    // Has to come before initialDistance is stored, which would otherwise be the sprite's height
    // as loaded.
    MeasureBeam();
    initialDistance = BeamDistance();
}

void LaserBehaviour::OnPhysicsStep() {
    MeasureBeam();
    if (std::abs(BeamDistance() - initialDistance) > buzzThreshold) {
        WantBuzz();
    } else {
        GiveUpBuzz();
    }
}

void LaserBehaviour::OnTriggerEnter(Collider& other) {
    LaserEffector* receiver = other.Get<LaserEffector>();
    if (!receiver) return;
    receiver->OnLaserEnter(PerformExplosion);
    // Asks for the buzz at once; the next physics step decides by the beam's length whether it
    // goes on.
    WantBuzz();
}

void LaserBehaviour::OnDisable() {
    GiveUpBuzz();
    if (--lasersSwitchedOn == 0) StopHum();
}

void LaserBehaviour::OnDestroy() {
    StopHum();
}

void LaserBehaviour::MeasureBeam() {
    const auto hit = Physics::Raycast(beamTransform->Position(), -beamTransform->Up(), maxBeamSize,
                                      beamLayerMask, Physics::Triggers::Ignore);
    const float length = hit ? hit->distance : maxBeamSize;
    if (length != BeamDistance()) SetBeamLength(length);
}

void LaserBehaviour::SetBeamLength(float length) {
    SetDrawnHeight(*beamSpriteRenderer, length);
    SetDrawnHeight(*shineSpriteRenderer, length);
    // The beam runs downwards, so a length of 4 puts the particles at -4 and passes -4 to the box.
    laserEndParticles->SetLocalPosition({0, -length});
    StretchBox(*beamCollider, -length);
}

void LaserBehaviour::StartHum() {
    if (!std::exchange(SoundPlaying, true)) PlayLoop(humClip);
}

void LaserBehaviour::StopHum() {
    if (std::exchange(SoundPlaying, false)) AudioController::instance()->StopSounds(humClip);
}

void LaserBehaviour::WantBuzz() {
    // OnPhysicsStep asks again on each step while the beam's length is off, so a laser already
    // listed must not be counted twice.
    if (std::ranges::find(LaserSoundBehaviours, this) != LaserSoundBehaviours.end()) return;
    LaserSoundBehaviours.push_back(this);
    if (++InteractionSoundPlaying == 1) PlayLoop(buzzClip);
}

void LaserBehaviour::GiveUpBuzz() {
    // A laser that is not listed must not lower the count. With two listed, the first to leave
    // takes the count to 1 and the buzz plays on; the second stops it.
    if (std::erase(LaserSoundBehaviours, this) == 0) return;
    InteractionSoundPlaying = std::max(InteractionSoundPlaying - 1, 0);
    if (InteractionSoundPlaying == 0) AudioController::instance()->StopSounds(buzzClip);
}

}  // namespace gridlash
