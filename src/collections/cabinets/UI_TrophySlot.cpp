/*
 * Recolours a trophy slot's image by cabinet type, choosing between two colours set on the
 * component.
 */
#include "collections/cabinets/UI_TrophySlot.h"

namespace gridlash {

void UI_TrophySlot::Describe(Type<UI_TrophySlot>& type) {
    type.Required("SlotImage", &UI_TrophySlot::SlotImage);
    type.Field("WoodenSlotColor", &UI_TrophySlot::WoodenSlotColor);
    type.Field("SteelSlotColor", &UI_TrophySlot::SteelSlotColor);
    type.Operation("SetVisual", &UI_TrophySlot::SetVisual);
}

void UI_TrophySlot::SetVisual(CabinetType cabinet) {
    // Default keeps the colour that the image already has; types other than Wooden fall through to
    // steel.
    if (cabinet == CabinetType::Default) return;
    SlotImage->color = cabinet == CabinetType::Wooden ? WoodenSlotColor : SteelSlotColor;
}

}  // namespace gridlash
