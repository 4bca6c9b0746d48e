/*
 * Loads the catalogue, lays the player's profile over it, and from then on keeps the two in step
 * as skins are unlocked and equipped. Ownership lives both in a skin's isUnlocked flag and in the
 * profile's id list; the worn set maps a part type to a pointer into the catalogue. Defaults have
 * to be in place before the profile is applied, as its choices replace them.
 */
#include "collections/skins/SkinsManager.h"

#include <algorithm>

#include "frame/core/GameActions.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash {
namespace {

const std::string cataloguePath = "SkinResources/SkinsList";
constexpr std::string_view glassesIds[] = {"Accessories_skin021", "Accessories_skin010",
                                           "Accessories_skin023"};

bool Lists(const std::vector<std::string>& list, std::string_view entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

void SkinsManager::Describe(Type<SkinsManager>& type) {
    type.State("skinsList", &SkinsManager::skinsList);
    type.State("currentSkinSet", &SkinsManager::EquippedIds);
}

void SkinsManager::OnCreate() {
    skinsList = Asset<SkinsList>::Load(cataloguePath);
    Within(cataloguePath + ".json", [this] { skinsList->Validate(); });
    // Validate has already thrown if two ids clash, so the optional holds a value here.
    skins = *skinsList->GetAllSkins();

    // A type without a usable choice in the profile keeps the default set here. EquippedBall
    // relies on this for its entry, as Validate insists on a default Ball.
    for (SkinData* skin : skins) {
        if (!skin->isDefault) continue;
        skin->isUnlocked = true;
        currentSkinSet[skin->type] = skin;
    }
    ApplyProfile();
}

void SkinsManager::ApplyProfile() {
    const PlayerData& profile = Profile();
    for (const SkinKeyValuePair& choice : profile.equippedSkins) {
        // A name that the catalogue lacks is passed over and leaves the default on.
        if (SkinData* skin = GetSkinData(choice.type, choice.name)) currentSkinSet[skin->type] = skin;
    }
    for (SkinData* skin : skins) {
        // A name says nothing of the part type, so it unlocks every skin that bears it, while an
        // id unlocks just one.
        if (Lists(profile.unlockedSkinsNames, skin->name) || Lists(profile.unlockedSkinsIds, skin->id)) {
            skin->isUnlocked = true;
        }
    }
}

void SkinsManager::UnlockSkin(SkinData& skinData, bool save) {
    skinData.isUnlocked = true;
    if (!Lists(Profile().unlockedSkinsIds, skinData.id)) {
        Profile().unlockedSkinsIds.push_back(skinData.id);
        GameActions::OnSkinUnlocked(skinData);
    }
    if (save) UserPreferences::instance()->Save();
}

void SkinsManager::EquipSkin(SkinData& skinData) {
    currentSkinSet[skinData.type] = &skinData;
    // Listeners already find the new skin in currentSkinSet, but the profile still holds the
    // previous choice.
    OnSkinEquipped(skinData);

    std::vector<SkinKeyValuePair>& choices = Profile().equippedSkins;
    const auto choice = std::ranges::find(choices, skinData.type, &SkinKeyValuePair::type);
    if (choice == choices.end()) {
        choices.push_back({skinData.type, skinData.name});
    } else {
        choice->name = skinData.name;
    }
    UserPreferences::instance()->Save();
}

bool SkinsManager::BuyAndEquipSkin(SkinData& data) {
    // Paying comes first: with 300 coins and a price of 500, nothing is unlocked or worn.
    // Ownership is not checked here, so that is up to the caller.
    if (!PlayerCurrency::ConsumeMoney(data.price)) return false;
    UnlockSkin(data, true);
    EquipSkin(data);
    return true;
}

bool SkinsManager::IsEquipped(const SkinData& skinData) const {
    const auto worn = currentSkinSet.find(skinData.type);
    // Compares addresses, so a copy of the worn skin's data does not count as worn.
    return worn != currentSkinSet.end() && worn->second == &skinData;
}

SkinData* SkinsManager::GetSkinData(SkinPartType type, std::string_view skinName) const {
    const auto found = std::ranges::find_if(
        skins, [&](const SkinData* skin) { return skin->type == type && skin->name == skinName; });
    return found == skins.end() ? nullptr : *found;
}

SkinData* SkinsManager::GetSkinData(std::string_view skinId) const {
    const auto found = std::ranges::find(skins, skinId, &SkinData::id);
    return found == skins.end() ? nullptr : *found;
}

bool SkinsManager::SkinExists(std::string_view name) const {
    return std::ranges::find(skins, name, &SkinData::name) != skins.end();
}

bool SkinsManager::IsGlassesAchievementCompleted() const {
    return std::ranges::all_of(glassesIds,
                               [](std::string_view id) { return Lists(Profile().unlockedSkinsIds, id); });
}

std::vector<std::string> SkinsManager::EquippedIds() const {
    std::vector<std::string> ids;
    for (const auto& [type, skin] : currentSkinSet) ids.push_back(skin->id);
    return ids;
}

}  // namespace gridlash
