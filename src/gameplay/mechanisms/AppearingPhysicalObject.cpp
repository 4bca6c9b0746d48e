/*
 * Switches a block between its two states by changing picture and collider together. Toggling,
 * starting and outside calls all end in SetAppear, so what is seen and what can be hit stay in
 * step.
 */
#include "gameplay/mechanisms/AppearingPhysicalObject.h"

namespace gridlash {

void AppearingPhysicalObject::Describe(Type<AppearingPhysicalObject>& type) {
    type.Field("appearedSpriteMaterial", &AppearingPhysicalObject::appearedSpriteMaterial);
    type.Field("disappeardSpriteMaterial", &AppearingPhysicalObject::disappeardSpriteMaterial);
    type.Field("startAppeared", &AppearingPhysicalObject::startAppeared);
    type.Required("spriteController", &AppearingPhysicalObject::spriteController);
    type.Required("collider", &AppearingPhysicalObject::collider);
    type.State("appeared", &AppearingPhysicalObject::appeared);
    type.Operation("ToggleAppear", &AppearingPhysicalObject::ToggleAppear);
    type.Operation("SetAppear", &AppearingPhysicalObject::SetAppear);
}

void AppearingPhysicalObject::SetAppear(bool appear) {
    // The flag is stored first because both lines below read it, and ToggleAppear inverts it on
    // its next call.
    appeared = appear;
    spriteController->sprite = appeared ? appearedSpriteMaterial : disappeardSpriteMaterial;
    collider->SetEnabled(appeared);
}

}  // namespace gridlash
