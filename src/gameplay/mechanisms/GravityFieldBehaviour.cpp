/*
 * Runs a barrier through delay, charge, standing time and drop, one physics step at a time.
 * fillAmount drives the cycle: Charge raises it to 1, and Drop sets it back to 0, from where the
 * next charge begins. The collider follows it at once, while currentSize, the visible share,
 * catches up over several steps in the Resize routine. Disabling drops the field and halts the
 * cycle until it is enabled again.
 */
#include "gameplay/mechanisms/GravityFieldBehaviour.h"

#include "frame/audio/AudioController.h"
#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {
namespace {

constexpr float growthPerStep = 0.15f;

}  // namespace

void GravityFieldBehaviour::Describe(Type<GravityFieldBehaviour>& type) {
    type.Required("_collider", &GravityFieldBehaviour::_collider);
    type.Required("gravityFieldAnimation", &GravityFieldBehaviour::gravityFieldAnimation);
    type.Field("enableOnStart", &GravityFieldBehaviour::enableOnStart);
    type.Field("visibleOnStart", &GravityFieldBehaviour::visibleOnStart);
    type.Field("_enableTime", &GravityFieldBehaviour::_enableTime);
    type.Field("_fillTime", &GravityFieldBehaviour::_fillTime);
    type.Field("_delayTime", &GravityFieldBehaviour::_delayTime);
    type.Field("size", &GravityFieldBehaviour::size);
    type.State("gravityFieldEnabled", &GravityFieldBehaviour::gravityFieldEnabled);
    type.State("fillAmount", &GravityFieldBehaviour::fillAmount);
    type.State("visibleTime", &GravityFieldBehaviour::visibleTime);
    type.State("delayCounter", &GravityFieldBehaviour::delayCounter);
    type.State("isDelay", &GravityFieldBehaviour::isDelay);
    type.State("currentSize", &GravityFieldBehaviour::currentSize);
    type.Operation("EnableGravityField", &GravityFieldBehaviour::EnableGravityField);
    type.Operation("DisableGravityField", &GravityFieldBehaviour::DisableGravityField);
}

void GravityFieldBehaviour::EnableGravityField() {
    gravityFieldEnabled = true;
}

void GravityFieldBehaviour::DisableGravityField() {
    gravityFieldEnabled = false;
    Drop();
}

void GravityFieldBehaviour::OnCreate() {
    visibleTime = _enableTime;
    isDelay = _delayTime > 0;
    fillAmount = currentSize = visibleOnStart ? 1 : 0;
    StretchBox(*_collider, size);
    _collider->SetEnabled(visibleOnStart);

    gravityFieldAnimation->SetSize(size);
    // Has to follow SetSize, which sets the barrier to its full height; a field that starts hidden
    // is brought down to 0 here.
    gravityFieldAnimation->UpdateSize(currentSize * size);
    if (visibleOnStart) {
        gravityFieldAnimation->StartParticles();
    } else {
        gravityFieldAnimation->StopParticles();
    }
    if (enableOnStart) EnableGravityField();
}

void GravityFieldBehaviour::OnPhysicsStep() {
    if (!gravityFieldEnabled) return;
    const float step = Time::PhysicsStep();
    if (isDelay) {
        // The delay is served once, as isDelay is not set again after OnCreate. A field visible on
        // start stands through it, and visibleTime runs only afterwards.
        isDelay = _delayTime > delayCounter;
        if (isDelay) delayCounter += step;
        return;
    }

    if (fillAmount < 1) {
        Charge(step);
    } else {
        visibleTime -= step;
        if (visibleTime <= 0) Drop();
    }

    const bool charged = fillAmount == 1;
    _collider->SetEnabled(charged);
    // Only a picture that is fully down starts to grow, so later steps of the same standing phase
    // start no further routine.
    if (charged && currentSize == 0) StartRoutine(Resize(1));
}

void GravityFieldBehaviour::Charge(float seconds) {
    // With a _fillTime of 1 and a step of 0.02, a charge takes about 50 steps.
    fillAmount = Clamp01(fillAmount + seconds / _fillTime);
    if (fillAmount < 1) return;
    visibleTime = _enableTime;
    gravityFieldAnimation->StartParticles();
}

void GravityFieldBehaviour::Drop() {
    fillAmount = 0;
    _collider->SetEnabled(false);
    gravityFieldAnimation->StopParticles();
    if (currentSize >= 1) StartRoutine(Resize(0));
}

Routine GravityFieldBehaviour::Resize(float targetSize) {
    const bool growing = targetSize > currentSize;
    AudioController::instance()->Play(growing ? "snd_force_field_activate" : "snd_force_field_deactivate");
    while (true) {
        // The clamp lands exactly on 0 or 1, which the comparison below needs to end the loop.
        // From 0 the share runs through 0.15 and 0.3 up to 0.9, and the seventh step reaches 1.
        currentSize = Clamp01(currentSize + (growing ? growthPerStep : -growthPerStep));
        gravityFieldAnimation->UpdateSize(currentSize * size);
        if (currentSize == targetSize) co_return;
        co_await NextPhysicsStep();
    }
}

}  // namespace gridlash
