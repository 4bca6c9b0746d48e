/*
 * Lowers a barrier when a ball strikes it or on request, and may raise it again after a delay. The
 * collider and the picture change together: hiding disables one and sinks the other, and appearing
 * undoes both. OnCreate has to record the raised position before the first hide overwrites it.
 */
#include "gameplay/mechanisms/RemovableBlockade.h"

#include "engine/physics/Contact.h"
#include "gameplay/shots/BallBehaviour.h"

namespace gridlash {
namespace {

// Replaces the picture's local position rather than being added to it.
constexpr Vec2 sunkPosition{0, -0.75f};

}  // namespace

void RemovableBlockade::Describe(Type<RemovableBlockade>& type) {
    type.Required("visualBlockadeTransform", &RemovableBlockade::visualBlockadeTransform);
    type.Field("canAppearAgain", &RemovableBlockade::canAppearAgain);
    type.Field("timeToAppearAgain", &RemovableBlockade::timeToAppearAgain);
    type.State("startPosition", &RemovableBlockade::startPosition);
    type.Operation("HideBlockade", &RemovableBlockade::HideBlockade);
    type.Operation("AppearBlockade", &RemovableBlockade::AppearBlockade);
}

void RemovableBlockade::HideBlockade() {
    collider->SetEnabled(false);
    visualBlockadeTransform->SetLocalPosition(sunkPosition);
    // Each call starts its own timer, so hiding again does not postpone the return: with a delay
    // of 3, calls at 0 s and 2 s still raise it at 3 s.
    if (canAppearAgain) StartRoutine(AppearLater());
}

void RemovableBlockade::AppearBlockade() {
    collider->SetEnabled(true);
    visualBlockadeTransform->SetLocalPosition(startPosition);
}

void RemovableBlockade::OnCreate() {
    collider = &Require<Collider>();
    startPosition = visualBlockadeTransform->LocalPosition();
}

void RemovableBlockade::OnContactBegin(const Contact& contact) {
    if (contact.other.Get<BallBehaviour>()) HideBlockade();
}

Routine RemovableBlockade::AppearLater() {
    co_await Seconds(timeToAppearAgain);
    AppearBlockade();
}

}  // namespace gridlash
