#pragma once

#include <string>

#include "engine/core/Type.h"

namespace gridlash {

/// The numbers are stored in the profile.
enum class SkinPartType {
    Body = 2,
    Gun = 3,
    Set = 4,
    Accessories = 5,
    Hair = 6,
    Facial = 7,
    Ball = 8,
    Special = 9
};

/// The skin chosen for one part.
struct SkinKeyValuePair {
    static void Describe(Type<SkinKeyValuePair>& type);

    SkinPartType type{};
    /// The skin's name, not its id.
    std::string name;
};

}  // namespace gridlash
