#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "platform/Device.h"

namespace gridlash {

/// The picture for one language.
struct LanguageBoundSprite {
    static void Describe(Type<LanguageBoundSprite>& type);

    gridlash::Sprite Sprite;
    SystemLanguage GameLanguage = SystemLanguage::English;
};

/// Shows a picture that depends on the game's language, at the picture's own size.
class LanguageBasedSprite : public Component {
public:
    static void Describe(Type<LanguageBasedSprite>& type);

private:
    void OnStart() override;

    Handle<Image> image;
    Sprite sprite_default;
    std::vector<LanguageBoundSprite> sprites;
};

}  // namespace gridlash
