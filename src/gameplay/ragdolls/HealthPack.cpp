/*
 * Flies a pack from its starting point to a ragdoll, revives it on arrival and then destroys
 * itself. Initialize has to run before the first OnFrame, which destroys a pack without a target.
 */
#include "gameplay/ragdolls/HealthPack.h"

#include "frame/core/GameActions.h"

namespace gridlash {

void HealthPack::Describe(Type<HealthPack>& type) {
    type.Field("flightSpeed", &HealthPack::flightSpeed);
    type.Field("rotationSpeed", &HealthPack::rotationSpeed);
    type.Field("vanishEffect", &HealthPack::vanishEffect);
    type.State("target", &HealthPack::target);
    type.State("startPos", &HealthPack::startPos);
    type.State("initialDistance", &HealthPack::initialDistance);
    type.State("currentDist", &HealthPack::currentDist);
}

void HealthPack::Initialize(Ragdoll2D& ragdoll) {
    target = &ragdoll;
    startPos = Owner().Position();
    // Measured once, so the flight time is fixed even if the ragdoll moves: 30 units at speed 15
    // take 2 seconds.
    initialDistance = glm::distance(startPos, ragdoll.Owner().Position());
}

void HealthPack::OnCreate() {
    GameActions::OnLevelWon.Add({this, &HealthPack::Vanish});
}

void HealthPack::OnDestroy() {
    GameActions::OnLevelWon.Remove({this, &HealthPack::Vanish});
}

void HealthPack::Vanish() {
    if (vanishEffect) vanishEffect.Create({.position = Owner().Position(), .rotation = 0});
    Owner().Destroy();
}

void HealthPack::OnFrame() {
    // Another medic's pack may have got there first.
    if (!target || target->IsReviving()) {
        Owner().Destroy();
    } else if (currentDist >= initialDistance) {
        // A distance of zero also lands here, which keeps the division below from dividing by
        // zero.
        target->Revive();
        Owner().Destroy();
    } else {
        // Aims at the ragdoll's current position, so the path bends after a moving target.
        Owner().SetPosition(Lerp(startPos, target->Owner().Position(), currentDist / initialDistance));
        Owner().Rotate(rotationSpeed * Time::Delta());
        currentDist += flightSpeed * Time::Delta();
    }
}

}  // namespace gridlash
