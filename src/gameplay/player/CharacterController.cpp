/*
 * Turns the aim events of the InputController into poses and sounds, in two branches chosen by
 * bulletType. A grenade aim starts the throw clip, which its ball_hold event freezes until the
 * release lets it run on; its ball_throw event then leads back to idle. Other types show a leg
 * swing while aiming and, on release, a kick that a timer ends.
 */
#include "gameplay/player/CharacterController.h"

#include "engine/core/Random.h"
#include "frame/audio/AudioController.h"
#include "gameplay/player/InputController.h"

namespace gridlash {
namespace {

constexpr float kickSeconds = 0.33f;

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Needs<InputController>();
    type.Required("skeletonAnimation", &CharacterController::skeletonAnimation);
    type.Field("bulletType", &CharacterController::bulletType);
}

void CharacterController::OnCreate() {
    characterSkin = &Require<CharacterSkin>();
    InputController& input = Require<InputController>();
    input.AimBegin.Add({this, &CharacterController::OnAimBegin});
    input.AimEnd.Add({this, &CharacterController::OnAimEnd});
    input.AimCancel.Add({this, &CharacterController::OnAimCancel});
}

void CharacterController::OnStart() {
    skeletonAnimation->Event.Add({this, &CharacterController::AnimationEvent});
}

void CharacterController::OnAimBegin(Vec2) {
    aiming = true;
    if (bulletType == BulletType::Grenade) {
        skeletonAnimation->timeScale = 1;
        characterSkin->ResetSkinPose("gameroom_throw");
    } else {
        // A kick from the last shot may still be waiting, and its end would put the idle pose over
        // the new swing.
        StopRoutine(kick);
        skeletonAnimation->loop = false;
        characterSkin->ResetSkinPose("gameroom_leg_swing");
    }
    AudioController::instance()->Play("snd_start_aiming");
}

void CharacterController::OnAimEnd(Vec2) {
    aiming = false;
    if (bulletType == BulletType::Grenade) {
        AudioController::instance()->Play("snd_grenade_throw");
        // Ends the hold, if the clip had reached it, so that the clip can run on to ball_throw.
        skeletonAnimation->timeScale = 1;
    } else {
        kick = StartRoutine(KickAnimaton());
    }
}

void CharacterController::OnAimCancel() {
    aiming = false;
    // A cancelled grenade aim may be frozen at the hold, and a time scale left at 0 would freeze
    // the idle pose too.
    skeletonAnimation->timeScale = 1;
    ReturnToIdle();
}

Routine CharacterController::KickAnimaton() {
    characterSkin->ResetSkinPose("gameroom_leg_kick");
    co_await Seconds(kickSeconds);
    ReturnToIdle();
}

void CharacterController::AnimationEvent(const std::string&, const ClipEvent& event) {
    // After a quick tap the grenade is gone before the arm is up, and nothing would end the hold.
    if (event.name == "ball_hold" && aiming) skeletonAnimation->timeScale = 0;
    if (event.name == "ball_throw") ReturnToIdle();
}

void CharacterController::ReturnToIdle() {
    skeletonAnimation->loop = true;
    characterSkin->ResetSkinPose(Random().Between(0, 1) == 0 ? "gameroom_idle" : "gameroom_idle2");
}

}  // namespace gridlash
