/*
 * Hands alpha to the painter as a white tint, clamped at that moment, so the field itself may hold
 * a value outside 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/Painter.h"

namespace gridlash {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Extends<Element>();
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksPointer", &CanvasGroup::blocksPointer);
}

void CanvasGroup::Prepare(Painter& painter) {
    painter.Tint(Color::White().WithAlpha(Clamp01(alpha)));
}

}  // namespace gridlash
