#pragma once

#include <string>

#include "collections/skins/SkinData.h"
#include "engine/animation/SkeletonAnimation.h"

namespace gridlash {

/// Dresses the character's skeleton in skins. One that is not owned shows as a black silhouette.
class CharacterSkin : public Component {
public:
    static void Describe(Type<CharacterSkin>& type);

    void EquipCurrentSkinSet();
    void EquipSkin(const SkinData& skinData);

    /// Starts that animation, or "menu_idle" for an empty name.
    void ResetSkinPose(const std::string& animationName);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Handle<SkeletonAnimation> skeleton;

    /// How many slots one part type may dress.
    int maxTypeElementCount = 2;
};

}  // namespace gridlash
