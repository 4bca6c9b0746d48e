#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "collections/skins/SkinsList.h"
#include "frame/core/Singleton.h"

namespace gridlash {

/// Knows which skins the player owns and wears, and keeps that in the profile.
class SkinsManager : public Singleton<SkinsManager> {
public:
    static void Describe(Type<SkinsManager>& type);

    /// Bought, drawn or claimed: whoever shows the skin as owned waits first for `SavedFiles::IsSettled`.
    void UnlockSkin(SkinData& skinData, bool save);

    /// Saves the choice; does not ask whether the skin is owned.
    void EquipSkin(SkinData& skinData);

    /// False, with nothing changed, when the coins do not suffice.
    bool BuyAndEquipSkin(SkinData& data);

    bool IsEquipped(const SkinData& skinData) const;
    SkinData* GetSkinData(SkinPartType type, std::string_view skinName) const;
    SkinData* GetSkinData(std::string_view skinId) const;
    bool SkinExists(std::string_view name) const;
    SkinsByType GetSkinsSplitedByType() const { return skinsList->GetSkinsSplitedByType(); }
    bool IsGlassesAchievementCompleted() const;

    /// No skin waits behind the achievements at present.
    SkinData* GetNextAchievementSkin() const { return nullptr; }

    /// There always is one.
    const SkinData& EquippedBall() const { return *currentSkinSet.at(SkinPartType::Ball); }

    Signal<const SkinData&> OnSkinEquipped;
    Asset<SkinsList> skinsList;
    std::vector<SkinData*> skins;
    std::map<SkinPartType, SkinData*> currentSkinSet;

private:
    void OnCreate() override;
    void ApplyProfile();
    std::vector<std::string> EquippedIds() const;
};

}  // namespace gridlash
