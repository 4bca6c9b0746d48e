#pragma once

#include <vector>

#include "engine/core/Type.h"
#include "frame/levels/LevelSize.h"

namespace gridlash {

struct CameraSize {
    static void Describe(Type<CameraSize>& type);

    LevelSize levelSize = LevelSize::Small;
    /// Half the width of the view, in world units.
    float cameraSize = 0;
};

/// How much of the world each size of level shows.
struct CameraData {
    static void Describe(Type<CameraData>& type);

    float GetCameraSize(LevelSize levelSize) const;

    /// Every view shows at least the area that levels of its size are laid out in: an opponent left outside
    /// the view dies of it.
    void Check() const;

    std::vector<CameraSize> cameraSizes;
};

}  // namespace gridlash
