#pragma once

#include "engine/physics/Collider.h"

namespace gridlash {

/// A touch between two solid colliders, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
    /// Points towards the receiver.
    Vec2 normal;
    /// The other's velocity less the receiver's, before the bounce.
    Vec2 relativeVelocity;

    float Speed() const { return glm::length(relativeVelocity); }
    int OtherLayer() const { return other.Owner().Layer(); }
};

}  // namespace gridlash
