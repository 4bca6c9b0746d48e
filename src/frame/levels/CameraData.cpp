#include "frame/levels/CameraData.h"

#include <algorithm>

namespace gridlash {

void CameraSize::Describe(Type<CameraSize>& type) {
    type.Field("levelSize", &CameraSize::levelSize);
    type.Field("cameraSize", &CameraSize::cameraSize);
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

}  // namespace gridlash
