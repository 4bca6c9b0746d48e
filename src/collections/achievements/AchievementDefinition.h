#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "frame/profile/AchievementSaveData.h"

namespace gridlash {

/// What one achievement asks for, pays and looks like. Definitions last for the whole run.
struct AchievementDefinition {
    static void Describe(Type<AchievementDefinition>& type);

    std::string titleSectionName() const { return name + "_Name"; }
    std::string descriptionSectionName() const { return name + "_Description"; }

    const Sprite& SpriteFor(const AchievementSaveData& data) const {
        return data.IsUnlocked() ? unlockedSprite : lockedSprite;
    }

    std::shared_ptr<AchievementSaveData> CreateSaveData() const;

    std::string name;
    /// For the designers only.
    int order = 0;
    /// The name and the value of its constant in CloudAchievementIds.
    std::string GPGSName;
    std::string GPGSId;
    /// A key of the text tables.
    std::string category = "Default";
    int orderInCategory = 0;
    Sprite lockedSprite;
    Sprite unlockedSprite;
    Sprite trophyImage;
    int coinsReward = 0;
    bool canBeHidden = false;
    float valueToUnlock = 1;
};

}  // namespace gridlash
