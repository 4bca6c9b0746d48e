/*
 * Keeps a drone moving at its set velocity and destroys it when a contact is fast enough. The hum
 * is one looping sound that several drones may share, so stopping it depends on how many drones
 * the scene still holds. Both destruction and a scene change go through that same check.
 */
#include "gameplay/goals/BalloonBehaviour.h"

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "screens/common/LoadingCanvasController.h"

namespace gridlash {
namespace {

constexpr const char* idleSound = "snd_drone_loop";

}  // namespace

void BalloonBehaviour::Describe(Type<BalloonBehaviour>& type) {
    type.Needs<Rigidbody>();
    type.Field("balloonVelocity", &BalloonBehaviour::balloonVelocity);
    type.Field("destroyObjectParticles", &BalloonBehaviour::destroyObjectParticles);
    type.Field("balloonDestroyVelocityThreshold", &BalloonBehaviour::balloonDestroyVelocityThreshold);
    type.State("SoundPlaying", &BalloonBehaviour::SoundPlaying);
    type.Operation("DestroyBalloon", &BalloonBehaviour::DestroyBalloon);
    type.Operation("SetVelocityX", &BalloonBehaviour::SetVelocityX);
    type.Operation("SetVelocityY", &BalloonBehaviour::SetVelocityY);
    type.Operation("PlayDroneIdleSound", &BalloonBehaviour::PlayDroneIdleSound);
    type.Operation("PauseDroneIdleSound", &BalloonBehaviour::PauseDroneIdleSound);
}

void BalloonBehaviour::OnCreate() {
    _rgBody = Get<Rigidbody>();
    LoadingCanvasController::OnSceneChange.Add({this, &BalloonBehaviour::PauseOnSceneChange});
}

void BalloonBehaviour::OnStart() {
    AudioController::instance()->StopSounds(idleSound);
    // Without gravity the drone doesn't sag between the physics steps that set its velocity.
    _rgBody->SetGravityScale(0);
    _rgBody->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::OnPhysicsStep() {
    // Setting it again on every step undoes what light bumps did to the speed, and lets
    // SetVelocityX and SetVelocityY take effect from the next step.
    _rgBody->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::OnContactBegin(const Contact& contact) {
    // The speed must exceed the threshold: with the default of 2, a contact at exactly 2 leaves
    // the drone whole.
    if (contact.Speed() > balloonDestroyVelocityThreshold) DestroyBalloon();
}

void BalloonBehaviour::DestroyBalloon() {
    // Several contacts may arrive before the object is gone; this keeps the event, particles and
    // shot sound to one time.
    if (Owner().IsDoomed()) return;
    Owner().Destroy();
    GameActions::OnDroneDestroyed();
    if (destroyObjectParticles) {
        destroyObjectParticles.Create({.position = Owner().Position()});
        AudioController::instance()->Play("snd_drone_shot");
    }
    PauseDroneIdleSound();
}

void BalloonBehaviour::PlayDroneIdleSound() {
    if (SoundPlaying) return;
    // Tied to the drone, so that the hum cannot outlast several drones that go at once.
    AudioController::instance()->Play(idleSound, &Owner(), /*multipleScenes=*/false, /*loop=*/true);
    SoundPlaying = true;
}

void BalloonBehaviour::PauseDroneIdleSound() {
    // The search counts this drone too if it is still in the scene, hence the comparison with 1
    // and not 0.
    if (!SoundPlaying || Scene::FindAll<BalloonBehaviour>().size() > 1) return;
    AudioController::instance()->StopSounds(idleSound);
    SoundPlaying = false;
}

void BalloonBehaviour::PauseOnSceneChange(const std::string&) {
    PauseDroneIdleSound();
}

}  // namespace gridlash
