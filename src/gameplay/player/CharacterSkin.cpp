/*
 * Puts the skins of the current set on a skeleton when the component starts, then dresses it again
 * whenever SkinsManager reports a skin as equipped. A body skin replaces the whole skin of the
 * skeleton, while other part types go slot by slot through attachments. Both paths share one tint,
 * which depends on whether the skin is unlocked.
 */
#include "gameplay/player/CharacterSkin.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "collections/skins/SkinsManager.h"

namespace gridlash {
namespace {

/// The slots that a part type dresses, and the number of the skin that fills the ones a skin leaves out.
struct PartSlots {
    std::vector<std::string> names;
    std::string fallbackPrefix;
};

// An unlisted type, Body among them, gets no slots, so the loop in EquipSkin does nothing for it.
PartSlots SlotsOf(SkinPartType type) {
    switch (type) {
        case SkinPartType::Accessories:
            return {{"eyes", "accesory_eyes"}, "001"};
        case SkinPartType::Hair:
            return {{"head"}, "000"};
        case SkinPartType::Facial:
            return {{"mustache", "beard"}, "000"};
        case SkinPartType::Special:
            return {{"accesory_back"}, "000"};
        default:
            return {};
    }
}

// Joins the digits from anywhere in the name, so "skin012" gives "012".
std::string DigitsOf(const std::string& name) {
    std::string digits;
    // The lambda takes an unsigned char because std::isdigit is undefined for negative values.
    std::ranges::copy_if(name, std::back_inserter(digits),
                         [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits;
}

}  // namespace

void CharacterSkin::Describe(Type<CharacterSkin>& type) {
    type.Field("skeleton", &CharacterSkin::skeleton);
    type.Field("maxTypeElementCount", &CharacterSkin::maxTypeElementCount);
    type.Operation("EquipCurrentSkinSet", &CharacterSkin::EquipCurrentSkinSet);
    type.Operation("ResetSkinPose", &CharacterSkin::ResetSkinPose);
}

void CharacterSkin::OnEnable() {
    SkinsManager::instance()->OnSkinEquipped.Add({this, &CharacterSkin::EquipSkin});
}

void CharacterSkin::OnDisable() {
    // Must name the same object and method as OnEnable, or the subscription would outlive the
    // component's enabled time.
    SkinsManager::instance()->OnSkinEquipped.Remove({this, &CharacterSkin::EquipSkin});
}

void CharacterSkin::OnStart() {
    EquipCurrentSkinSet();
}

void CharacterSkin::EquipCurrentSkinSet() {
    for (const auto& [type, skin] : SkinsManager::instance()->currentSkinSet) EquipSkin(*skin);
}

void CharacterSkin::EquipSkin(const SkinData& skinData) {
    const Color tint = skinData.isUnlocked ? Color::White() : Color::Black();
    if (skinData.type == SkinPartType::Body) {
        skeleton->SetSkin(skinData.name);
        skeleton->color = tint;
        return;
    }

    const PartSlots slots = SlotsOf(skinData.type);
    for (int index = 0; index < std::ssize(slots.names) && index < maxTypeElementCount; ++index) {
        const std::string& slot = slots.names[index];
        // For Hair, "skin012" is looked up as "skin012/head_012". If the skeleton lacks it, the
        // name becomes "skin000/head_000".
        std::string attachment = fmt::format("{0}/{1}_{2}", skinData.name, slot, DigitsOf(skinData.name));
        if (!skeleton->HasAttachment(slot, attachment)) {
            attachment = fmt::format("skin{0}/{1}_{0}", slots.fallbackPrefix, slot);
        }
        // The fallback may be missing too, so the name is checked again before it is used.
        skeleton->SetAttachment(slot, skeleton->HasAttachment(slot, attachment) ? attachment : "");
        skeleton->SetSlotColor(slot, tint);
    }
}

void CharacterSkin::ResetSkinPose(const std::string& animationName) {
    skeleton->SetAnimation(animationName.empty() ? "menu_idle" : animationName);
}

}  // namespace gridlash
