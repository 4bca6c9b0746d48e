#pragma once

#include <map>
#include <optional>
#include <vector>

#include "collections/skins/SkinData.h"
#include "engine/core/Asset.h"

namespace gridlash {

/// The skins of one part type.
struct SkinTypeList {
    static void Describe(Type<SkinTypeList>& type);

    /// Gives every skin the id that its type and name call for.
    void SetIds();

    SkinPartType skinPartType = SkinPartType::Body;
    std::vector<SkinData> skins;
};

using SkinsByType = std::map<SkinPartType, std::vector<SkinData*>>;

/// The skins catalogue.
struct SkinsList {
    static void Describe(Type<SkinsList>& type);

    /// None, and a line in the log, when two skins share an id.
    std::optional<std::vector<SkinData*>> GetAllSkins() const;
    SkinsByType GetSkinsSplitedByType() const;

    /// Throws a ContentError for a catalogue that the game cannot work with.
    void Validate() const;

    /// In display order.
    std::vector<Asset<SkinTypeList>> skinTypes;
};

}  // namespace gridlash
