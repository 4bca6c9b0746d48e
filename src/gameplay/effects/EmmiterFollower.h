#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace gridlash {

/// Walks an effect round and round the outline of the polygon collider on its object.
class EmmiterFollower : public Component {
public:
    static void Describe(Type<EmmiterFollower>& type);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    Routine MoveTo(Vec2 destination);

    Handle<Object> Emmiter;

    /// Each frame covers this many physics steps' worth of a side, whatever its length.
    float EmmiterSpeed = 0;

    Handle<PolygonCollider> Collider;
    std::vector<Vec2> EmmiterPath;
    Vec2 previousPoint{0};
    Vec2 nextPoint{0};
    bool isMoving = false;
};

}  // namespace gridlash
