#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace gridlash {

namespace GenericExtensions {

template <class T>
bool IsDefault(const T& value) {
    return value == T{};
}

}  // namespace GenericExtensions

namespace BoolExtension {

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}

}  // namespace BoolExtension

/// Between a range and 0 to 1, without clamping.
namespace FloatExtension {

constexpr float Normalize01(float value, float min, float max) {
    return (value - min) / (max - min);
}

inline float NormalizeFrom01(float value, float toMin, float toMax) {
    return LerpUnclamped(toMin, toMax, value);
}

}  // namespace FloatExtension

namespace ColorExtension {

inline Color GetWithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace ColorExtension

namespace DrawableExtension {

/// For anything drawn that has a `color`.
template <class Drawable>
void SetAlpha(Drawable& graphic, float alpha) {
    graphic.color.a = alpha;
}

}  // namespace DrawableExtension

namespace Vector2Extension {

inline Vec2 ToVector2(glm::vec3 vector) {
    return {vector.x, vector.y};
}

inline glm::vec3 ToVector3(Vec2 vector) {
    return {vector, 0};
}

inline float GetRotation(Vec2 vector) {
    return AngleOf(vector);
}

}  // namespace Vector2Extension

}  // namespace gridlash
