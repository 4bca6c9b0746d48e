#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace gridlash {

/// A data asset: the splashes that a wound chooses from.
struct BloodPartcilesObject {
    static void Describe(Type<BloodPartcilesObject>& type);

    /// None when the list is empty.
    Template GetRandomPrefab() const;

    std::vector<Template> partciles;
};

}  // namespace gridlash
