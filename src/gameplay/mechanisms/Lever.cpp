/*
 * Flips a two-state switch, from a trigger contact or a call, and swings its handle to match.
 * ToggleLever runs the list for the coming state, then changes the state, plays the sound and
 * starts Swing. canBePressed ties the two together: ToggleLever clears it and only the end of
 * Swing sets it again, so a swing always finishes before the next flip.
 */
#include "gameplay/mechanisms/Lever.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"

namespace gridlash {

void Lever::Describe(Type<Lever>& type) {
    type.Required("handleTransform", &Lever::handleTransform);
    type.Field("handleRotationMinMax", &Lever::handleRotationMinMax);
    type.Field("toggleTime", &Lever::toggleTime);
    type.Field("OnPressed", &Lever::OnPressed);
    type.Field("OnUnpressed", &Lever::OnUnpressed);
    type.State("isPressed", &Lever::isPressed);
    type.State("canBePressed", &Lever::canBePressed);
    type.State("achievementProgressUpdated", &Lever::achievementProgressUpdated);
    type.State("toggleSpeed", &Lever::toggleSpeed);
    type.State("weaponLayer", &Lever::weaponLayer);
    type.Operation("ToggleLever", &Lever::ToggleLever);
}

void Lever::ToggleLever() {
    if (!canBePressed) return;
    // Locked before the lists run, so that two levers may flip each other.
    canBePressed = false;
    (isPressed ? OnUnpressed : OnPressed).Invoke();
    isPressed = !isPressed;
    AudioController::instance()->Play(isPressed ? "snd_lever_on" : "snd_lever_off");
    // The exchange returns the old flag, so only the first switch of this lever is reported.
    if (!std::exchange(achievementProgressUpdated, true)) GameActions::OnLeverSwitched();

    const float off = handleRotationMinMax.x;
    const float on = handleRotationMinMax.y;
    StartRoutine(isPressed ? Swing(off, on) : Swing(on, off));
}

void Lever::OnCreate() {
    constexpr float shortestSwing = 0.0001f;
    // Keeps the division below from meeting zero or a negative time.
    if (toggleTime <= 0) toggleTime = shortestSwing;
    toggleSpeed = 1 / toggleTime;
    renderer = Get<SpriteRenderer>();
    weaponLayer = Layers::Find("Weapon");
    handleTransform->SetLocalRotation(handleRotationMinMax.x);
}

void Lever::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != weaponLayer) ToggleLever();
}

Routine Lever::Swing(float from, float to) {
    // Progress runs from 0 to 1 at toggleSpeed a second: a toggleTime of 0.25 gives 4, so frames
    // of 0.02 s add 0.08 each.
    for (float progress = 0; progress < 1; progress += toggleSpeed * Time::Delta()) {
        handleTransform->SetLocalRotation(LerpAngle(from, to, progress));
        co_await NextFrame();
    }
    // The loop ends without drawing progress 1, so the exact end angle is set here.
    handleTransform->SetLocalRotation(to);
    canBePressed = true;
}

}  // namespace gridlash
