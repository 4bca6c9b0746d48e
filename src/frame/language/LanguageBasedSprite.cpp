/*
 * Chooses the picture once, in OnStart, as the first entry of sprites whose language equals the
 * one GameLanguage gives for the device, with sprite_default when no entry matches.
 */
#include "frame/language/LanguageBasedSprite.h"

#include <algorithm>

#include "frame/language/GameLanguage.h"

namespace gridlash {

void LanguageBoundSprite::Describe(Type<LanguageBoundSprite>& type) {
    type.Field("Sprite", &LanguageBoundSprite::Sprite);
    type.Field("GameLanguage", &LanguageBoundSprite::GameLanguage);
}

void LanguageBasedSprite::Describe(Type<LanguageBasedSprite>& type) {
    type.Required("image", &LanguageBasedSprite::image);
    type.Field("sprite_default", &LanguageBasedSprite::sprite_default);
    type.Field("sprites", &LanguageBasedSprite::sprites);
}

void LanguageBasedSprite::OnStart() {
    const SystemLanguage language = GameLanguage::GetSystemLanguageForDevice();
    const auto match = std::ranges::find(sprites, language, &LanguageBoundSprite::GameLanguage);
    image->sprite = match == sprites.end() ? sprite_default : match->Sprite;
    // The native size comes from the sprite, so this has to follow the assignment above.
    image->SetNativeSize();
}

}  // namespace gridlash
