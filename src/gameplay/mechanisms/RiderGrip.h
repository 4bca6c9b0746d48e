#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// Keeps the figures on a moving surface in their places when it starts, stops or turns.
/// Friction alone lets them hop at every turn, and in time off the edge.
class RiderGrip : public Component {
private:
    struct Rider {
        Handle<Rigidbody> body;
        Vec2 offset;
    };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactStay(const Contact& contact) override;

    /// Who stood here during the last step, and where they were before it.
    std::vector<Handle<Rigidbody>> standing;
    std::vector<Rider> riders;
    Vec2 lastPosition{0};
    Vec2 lastVelocity{0};
};

}  // namespace gridlash
