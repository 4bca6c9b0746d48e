/*
 * Runs its calls at a touch, then hides the pushed object and disables its collider.
 */
#include "gameplay/mechanisms/DestructableButton.h"

namespace gridlash {

void DestructableButton::Describe(Type<DestructableButton>& type) {
    type.Required("pushObject", &DestructableButton::pushObject);
    type.Field("OnPressed", &DestructableButton::OnPressed);
}

void DestructableButton::OnCreate() {
    collider = &Require<Collider>();
}

void DestructableButton::OnTriggerEnter(Collider&) {
    // A touch that still arrives after the collider was disabled is ignored.
    if (!collider->IsEnabled()) return;
    OnPressed.Invoke();
    pushObject->SetActive(false);
    collider->SetEnabled(false);
}

}  // namespace gridlash
