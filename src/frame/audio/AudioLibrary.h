#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"

namespace gridlash {

/// The data asset that lists every clip of the game. No two may share a name.
struct AudioLibrary {
    static void Describe(Type<AudioLibrary>& type) { type.Field("clips", &AudioLibrary::clips); }

    std::vector<AudioClip> clips;
};

}  // namespace gridlash
