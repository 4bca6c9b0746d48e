#pragma once

#include "engine/scene/Layers.h"

namespace gridlash {

/// A blast that pushes the body, and tells the `Explodable`, on the object of each collider in a circle.
/// As it comes it is the grenade's: an impulse of one strength at any distance.
struct Explosion {
    void Detonate() const;

    Vec2 center{0};
    float radius = 0;
    float power = 0;
    LayerMask mask = LayerMask::All();

    /// The push is the power times the distance from the centre.
    bool growsWithDistance = false;

    /// A force for one physics step instead of an impulse.
    bool pushesAsForce = false;
    bool pushesBalls = true;
    bool tellsReceivers = true;
};

}  // namespace gridlash
