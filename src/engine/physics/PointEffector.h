#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// Pushes the bodies inside the trigger on its object away from that object, equally hard at any distance.
class PointEffector : public Component {
public:
    static void Describe(Type<PointEffector>& type);

    /// A negative force pulls.
    float forceMagnitude = 0;
    LayerMask mask = LayerMask::All();

private:
    void OnPhysicsStep() override;
};

}  // namespace gridlash
