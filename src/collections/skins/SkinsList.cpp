/*
 * Turns the catalogue's lists into a flat and a grouped view, and checks that the game can rely on
 * them. Both views hold pointers into the lists' own vectors, so a change made through one is seen
 * through the other, and adding or removing skins could leave the pointers dangling. An id is
 * derived from type and name, so after either changes it is stale until SetIds runs again.
 */
#include "collections/skins/SkinsList.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace gridlash {
namespace {

// Only a size to reserve: a catalogue of another length works too.
constexpr std::size_t expectedSkinCount = 88;

/// Returns whether the list has a default skin.
bool ValidateType(const SkinTypeList& list) {
    const std::string_view typeName = NameOf(list.skinPartType);
    for (const SkinData& skin : list.skins) {
        if (skin.type != list.skinPartType) throw ContentError("{} is listed under {}", skin.id, typeName);
    }
    const auto defaults = std::ranges::count(list.skins, true, &SkinData::isDefault);
    if (defaults > 1) throw ContentError("{} has more than one default skin", typeName);
    return defaults == 1;
}

}  // namespace

void SkinTypeList::Describe(Type<SkinTypeList>& type) {
    type.Field("skinPartType", &SkinTypeList::skinPartType);
    type.Field("skins", &SkinTypeList::skins);
}

void SkinTypeList::SetIds() {
    // Type Accessories and name skin021 give Accessories_skin021.
    for (SkinData& skin : skins) skin.id = fmt::format("{0}_{1}", NameOf(skin.type), skin.name);
}

void SkinsList::Describe(Type<SkinsList>& type) {
    type.Field("skinTypes", &SkinsList::skinTypes);
}

std::optional<std::vector<SkinData*>> SkinsList::GetAllSkins() const {
    std::vector<SkinData*> all;
    all.reserve(expectedSkinCount);
    std::set<std::string_view> ids;
    for (const Asset<SkinTypeList>& list : skinTypes) {
        for (SkinData& skin : list->skins) {
            if (!ids.insert(skin.id).second) {
                Log::Error("Duplicated skin ID: {0}!!!", skin.id);
                return std::nullopt;
            }
            all.push_back(&skin);
        }
    }
    return all;
}

SkinsByType SkinsList::GetSkinsSplitedByType() const {
    SkinsByType byType;
    for (const Asset<SkinTypeList>& list : skinTypes) {
        std::vector<SkinData*>& skins = byType[list->skinPartType];
        for (SkinData& skin : list->skins) skins.push_back(&skin);
    }
    return byType;
}

void SkinsList::Validate() const {
    std::map<SkinPartType, bool> hasDefault;
    for (const Asset<SkinTypeList>& list : skinTypes) {
        // emplace fails for a type already seen, which is how a second list is caught.
        if (!hasDefault.emplace(list->skinPartType, ValidateType(*list)).second) {
            throw ContentError("{} is listed twice", NameOf(list->skinPartType));
        }
    }
    // Indexing adds false for a missing type, so a catalogue without a Ball list fails here as
    // well.
    if (!hasDefault[SkinPartType::Ball]) throw ContentError("there is no default Ball skin");
    if (!GetAllSkins()) throw ContentError("two skins share an id");
}

}  // namespace gridlash
