/*
 * Registers the fields and operations of pointer targets by name, and answers whether a target can
 * be pressed now and whether a press would call a given operation.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/ui/CanvasGroup.h"

namespace gridlash {

void PointerTarget::Describe(Type<PointerTarget>& type) {
    type.Extends<Element>();
    type.Field("interactable", &PointerTarget::interactable);
    type.Operation("SetInteractable", &PointerTarget::SetInteractable);
}

bool PointerTarget::IsPressable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        // The walk starts at the target's own object, so a group beside it counts too; one that is
        // not running has no say.
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsRunning() && !group->interactable) return false;
    }
    return interactable && IsRunning() && !Owner().IsDoomed();
}

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Extends<PointerTarget>();
    type.Field("onPointerDown", &PointerTrigger::onPointerDown);
    type.Field("onPointerExit", &PointerTrigger::onPointerExit);
    type.Field("onPointerUp", &PointerTrigger::onPointerUp);
}

bool PointerTrigger::Calls(std::string_view typeAndOperation) const {
    // An operation listed under onPointerExit alone does not count.
    return onPointerDown.Calls(typeAndOperation) || onPointerUp.Calls(typeAndOperation);
}

}  // namespace gridlash
