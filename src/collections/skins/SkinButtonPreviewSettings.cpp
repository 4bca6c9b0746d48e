/*
 * Registers the placement settings with the type system and looks them up by part type.
 */
#include "collections/skins/SkinButtonPreviewSettings.h"

#include <algorithm>

namespace gridlash {

void SkinButtonSettings::Describe(Type<SkinButtonSettings>& type) {
    type.Field("type", &SkinButtonSettings::type);
    type.Field("offset", &SkinButtonSettings::offset);
    type.Field("scale", &SkinButtonSettings::scale);
    type.Field("rotation", &SkinButtonSettings::rotation);
}

void SkinButtonPreviewSettings::Describe(Type<SkinButtonPreviewSettings>& type) {
    type.Field("settings", &SkinButtonPreviewSettings::settings);
}

const SkinButtonSettings* SkinButtonPreviewSettings::GetSettingsForType(SkinPartType type) const {
    const auto found = std::ranges::find(settings, type, &SkinButtonSettings::type);
    // If a type is listed twice, the first entry counts. The pointer leads into `settings` and is
    // valid only while that vector stays unchanged.
    return found == settings.end() ? nullptr : &*found;
}

}  // namespace gridlash
