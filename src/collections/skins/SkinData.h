#pragma once

#include <string>

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "frame/profile/SkinKeyValuePair.h"

namespace gridlash {

/// The look of a skin's tile.
enum class SkinState { DEFAULT = 0, OWNED = 1, EQUIPED = 2 };

/// One entry of the catalogue. The entries last for the whole run and are shared by pointer.
struct SkinData {
    static void Describe(Type<SkinData>& type);

    /// Unique within its part type; the character's attachments are named after it.
    std::string name;

    /// Unique in the catalogue, such as "Accessories_skin021".
    std::string id;
    SkinPartType type = SkinPartType::Body;
    Sprite lockedPreviewImage;

    /// A ball skin's is also the picture on the ball.
    Sprite unlockedPreviewImage;

    /// In coins.
    int price = 0;
    bool isDefault = false;

    /// Only a trophy cabinet gives it.
    bool isAchievementReward = false;
    bool isUnlocked = false;
};

}  // namespace gridlash
