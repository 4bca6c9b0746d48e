#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "frame/profile/SkinKeyValuePair.h"

namespace gridlash {

/// How the pictures of one part type would sit on their tiles.
struct SkinButtonSettings {
    static void Describe(Type<SkinButtonSettings>& type);

    SkinPartType type = SkinPartType::Body;
    Vec2 offset{0};
    float scale = 1;
    float rotation = 0;
};

/// A data asset of tile placements. The tiles do not consult it: their pictures are drawn to fit.
struct SkinButtonPreviewSettings {
    static void Describe(Type<SkinButtonPreviewSettings>& type);

    /// None for a type that is not listed.
    const SkinButtonSettings* GetSettingsForType(SkinPartType type) const;

    std::vector<SkinButtonSettings> settings;
};

}  // namespace gridlash
