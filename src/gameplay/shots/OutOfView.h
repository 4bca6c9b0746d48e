#pragma once

#include <cmath>

#include "engine/render/Camera.h"

namespace gridlash {

/// Whether a shot has left play. In a portrait view the box lies well beyond the screen on every side.
inline bool IsShotOutOfView(Vec2 position, const Camera* camera) {
    if (!camera) return false;
    const float size = camera->orthographicSize;
    return std::abs(position.x) > size || std::abs(position.y) > size / camera->Aspect();
}

}  // namespace gridlash
