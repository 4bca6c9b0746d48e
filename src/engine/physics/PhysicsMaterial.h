#pragma once

#include "engine/core/Type.h"

namespace gridlash {

/// How a surface grips and bounces. Of two that meet, the bouncier and the lower threshold count.
struct PhysicsMaterial {
    static void Describe(Type<PhysicsMaterial>& type) {
        type.Field("friction", &PhysicsMaterial::friction);
        type.Field("bounciness", &PhysicsMaterial::bounciness);
        type.Field("bounceThreshold", &PhysicsMaterial::bounceThreshold);
    }

    float friction = 0.4f;
    float bounciness = 0;
    /// A slower approach does not bounce. A ball that must never slide along a wall needs 0.
    float bounceThreshold = 1;
};

}  // namespace gridlash
