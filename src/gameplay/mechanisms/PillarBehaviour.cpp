/*
 * Stretches a pillar's picture and shaft collider between two heights, while a separate body, the
 * head, follows the top. Change does one move and the hold after it, and isMoving keeps a second
 * one out for that whole time. OnFrame starts the next Change as soon as it may, which makes the
 * cycle. A one-time pillar is left out of that cycle and changes through InitialWait or
 * ActivatePillar, while buttonAction holds a cycling pillar back until ActivatePillar clears it.
 */
#include "gameplay/mechanisms/PillarBehaviour.h"

#include <algorithm>

#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {
namespace {

/// The shaft ends inside the head.
constexpr float shaftShortfall = 0.3f;

}  // namespace

void PillarBehaviour::Describe(Type<PillarBehaviour>& type) {
    type.Field("enableOnStart", &PillarBehaviour::enableOnStart);
    type.Field("buttonAction", &PillarBehaviour::buttonAction);
    type.Field("oneTimeUse", &PillarBehaviour::oneTimeUse);
    type.Field("activeTime", &PillarBehaviour::activeTime);
    type.Field("inActiveTime", &PillarBehaviour::inActiveTime);
    type.Field("movingTime", &PillarBehaviour::movingTime);
    type.Field("size", &PillarBehaviour::size);
    type.Required("head", &PillarBehaviour::head);
    type.Required("shaft", &PillarBehaviour::shaft);
    type.State("baseSize", &PillarBehaviour::baseSize);
    type.State("isActive", &PillarBehaviour::isActive);
    type.State("isMoving", &PillarBehaviour::isMoving);
    type.Operation("ActivatePillar", &PillarBehaviour::ActivatePillar);
}

void PillarBehaviour::ActivatePillar() {
    StartRoutine(InitialWait());
    if (!oneTimeUse) buttonAction = false;
    StartRoutine(Change());
}

void PillarBehaviour::OnStart() {
    PillarSR = &Require<SpriteRenderer>();
    // Read before SetExtension alters the drawn height, since each later height is worked out from
    // this one.
    baseSize = PillarSR->Size();
    isActive = enableOnStart;
    SetExtension(isActive ? 1 : 0);
    // Placed at the top outright; OnPhysicsStep would only bring it there stride by stride.
    head->Owner().SetLocalPosition({0, PillarSR->Size().y});
    StartRoutine(InitialWait());
}

void PillarBehaviour::OnFrame() {
    if (!isMoving && !enableOnStart && !oneTimeUse && !buttonAction) StartRoutine(Change());
}

void PillarBehaviour::OnPhysicsStep() {
    // The picture moves by frames; the head follows at an even pace, or it would toss its load.
    const float step = Time::PhysicsStep();
    // The full travel spread over movingTime: a base height of 2.4, size 1, scale 1 and 1 s at
    // steps of 0.02 s give 0.048 a step. The max avoids dividing by zero and lets an instant
    // pillar's head cover the travel in one step.
    const float stride = std::abs(size * baseSize.y * Owner().Scale().y) * step / std::max(movingTime, step);
    const Vec2 position = head->Owner().Position();
    const Vec2 top = Owner().ToWorld({0, PillarSR->Size().y});
    // Clamping the gap rather than adding a fixed stride keeps the head from overshooting the top.
    head->MovePosition(position + ClampLength(top - position, stride));
}

Routine PillarBehaviour::InitialWait() {
    const bool wasActive = isActive;
    co_await Seconds(HoldTime());
    // Until this is cleared, OnFrame leaves a pillar that began extended alone, so its first hold
    // runs in full.
    if (wasActive) enableOnStart = false;
    if (oneTimeUse) co_await Change();
}

Routine PillarBehaviour::Change() {
    if (isMoving) co_return;
    isMoving = true;
    // The test includes equality so that a movingTime of 0 still gets one pass, at progress 1.
    for (float time = 0; time <= movingTime; time += Time::Delta()) {
        const float progress = movingTime > 0 ? time / movingTime : 1;
        SetExtension(isActive ? 1 - progress : progress);
        co_await NextFrame();
    }
    isActive = !isActive;
    // HoldTime is read after the flip, so it is the hold of the state just reached.
    co_await Seconds(HoldTime());
    isMoving = false;
}

void PillarBehaviour::SetExtension(float fraction) {
    // With a base height of 2.4 and size 1, a fraction of 0.5 gives a height of 3.6 and a shaft of
    // 3.3.
    const float height = baseSize.y * (1 + size * fraction);
    SetDrawnHeight(*PillarSR, height);
    StretchBox(*shaft, std::max(height - shaftShortfall, 0.0f));
}

}  // namespace gridlash
