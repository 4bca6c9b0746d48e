#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// A designer's note of a planned shot; the running game does not read it.
class BulletPath : public Component {
public:
    static void Describe(Type<BulletPath>& type) {
        type.Field("HitsCount", &BulletPath::HitsCount);
        type.Field("RaycastMask", &BulletPath::RaycastMask);
        type.Field("BulletVelocity", &BulletPath::BulletVelocity);
        type.Field("HandlePosition", &BulletPath::HandlePosition);
    }

    int HitsCount = 1;
    LayerMask RaycastMask;
    Vec2 BulletVelocity{0};
    Vec2 HandlePosition{0};
};

/// A designer's mark for a planned throw.
class ThrowTrajectory : public Component {};

}  // namespace gridlash
