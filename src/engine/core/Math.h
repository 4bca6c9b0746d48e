#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace gridlash {

/// A point or a direction; y is up. Angles are degrees, counter-clockwise, throughout the engine.
using Vec2 = glm::vec2;

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
inline float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Turns the short way round.
float LerpAngle(float from, float to, float fraction);

/// Equal to within a millionth of the larger value.
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec2 Rotated(Vec2 vector, float degrees);
Vec2 DirectionOf(float degrees);
float AngleOf(Vec2 direction);
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Maps one plane onto another: where the two axes and the origin land.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Vector(Vec2 vector) const { return right * vector.x + up * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    bool IsMirrored() const { return Cross(right, up) < 0; }

    /// A flattened plane has no inverse: everything then maps to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.right), Vector(inner.up), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace gridlash
