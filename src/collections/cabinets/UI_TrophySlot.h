#pragma once

#include "collections/cabinets/CabinetData.h"
#include "engine/ui/Image.h"

namespace gridlash {

/// A place for one trophy in a cabinet.
class UI_TrophySlot : public Component {
public:
    static void Describe(Type<UI_TrophySlot>& type);

    /// Tints the empty place to suit the cabinet's back.
    void SetVisual(CabinetType cabinet);

private:
    Handle<Image> SlotImage;
    Color WoodenSlotColor;
    Color SteelSlotColor;
};

}  // namespace gridlash
