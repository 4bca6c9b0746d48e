/*
 * Angle, vector, rectangle and transform helpers, with angles in degrees and degenerate input
 * answered by zeros rather than a division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace gridlash {

float LerpAngle(float from, float to, float fraction) {
    // Takes the shorter way round: from 350 to 10 the remainder is 20, so halfway is 360. The
    // result is not wrapped.
    return from + std::remainder(to - from, 360.0f) * Clamp01(fraction);
}

bool Approximately(float a, float b) {
    constexpr float tolerance = 1e-6f;
    // The tolerance grows with the values, so nothing but zero is close to zero; the equality test
    // lets two zeros match.
    return a == b || std::abs(a - b) < tolerance * std::max(std::abs(a), std::abs(b));
}

Vec2 Normalized(Vec2 vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vec2(0);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::Of(Vec2(0), degrees).Vector(vector);
}

Vec2 DirectionOf(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

bool Rect::Contains(Vec2 point) const {
    // The point acts as a rectangle without size, so points on the edges count as inside.
    return Overlaps({point, point});
}

bool Rect::Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(right, up);
    // A determinant that is zero, subnormal, infinite or NaN gives an all-zero transform.
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(up.y, -right.y) / determinant, Vec2(-up.x, right.x) / determinant};
    // Needs both inverse axes set first, as it runs the old origin through them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace gridlash
