#include "frame/levels/CameraData.h"

#include <algorithm>
#include <array>

namespace gridlash {
namespace {

/// Half the width of the area that levels of each size keep what matters within, in world units.
constexpr std::array layoutHalfWidths{6.0f, 7.2f, 8.6f};

/// Views much wider than their levels leave shots in play far out of sight.
constexpr double largestCameraSize = 100;

}  // namespace

void CameraSize::Describe(Type<CameraSize>& type) {
    type.Field("levelSize", &CameraSize::levelSize);
    type.Field("cameraSize", &CameraSize::cameraSize, Range{0, largestCameraSize});
}

void CameraData::Describe(Type<CameraData>& type) {
    type.Field("cameraSizes", &CameraData::cameraSizes);
}

float CameraData::GetCameraSize(LevelSize levelSize) const {
    const auto found = std::ranges::find(cameraSizes, levelSize, &CameraSize::levelSize);
    if (found == cameraSizes.end()) {
        throw ContentError("There is no camera size for level size: {0}", NameOf(levelSize));
    }
    return found->cameraSize;
}

void CameraData::Check() const {
    for (const CameraSize& entry : cameraSizes) {
        const float layout = layoutHalfWidths.at(static_cast<std::size_t>(entry.levelSize));
        if (entry.cameraSize < layout) {
            throw ContentError(
                "cameraSizes: {}: cameraSize: {} shows less than the {} to each side that {} levels are laid "
                "out in",
                NameOf(entry.levelSize), entry.cameraSize, layout, NameOf(entry.levelSize));
        }
    }
}

}  // namespace gridlash
