#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/profile/SkinKeyValuePair.h"

namespace gridlash {

class SkinsMenu;

/// The wardrobe's tab for one part type.
class SkinTypeButton : public Component {
public:
    static void Describe(Type<SkinTypeButton>& type);

    void ButtonPressed();

    /// The open tab stands out and cannot be pressed.
    void SetActiveState(bool pressed);

    SkinPartType skinType = SkinPartType::Body;

private:
    Handle<SkinsMenu> skinsMenu;
    Handle<Image> TagImage;
    Handle<Image> IconImage;
    Sprite basicTab;
    Sprite pressedTab;
    Color basicColor;
    Color activeColor;

    bool previousState = false;
};

}  // namespace gridlash
