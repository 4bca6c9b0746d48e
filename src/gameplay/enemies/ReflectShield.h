#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// The coach's board: a trigger that sends balls and grenades back along its right axis.
class ReflectShield : public Component {
public:
    static void Describe(Type<ReflectShield>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    LayerMask projectileMask;
};

/// For a board that is solid rather than a trigger: reports the balls that strike it.
class EnemyCoachBoardHitDetector : public Component {
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace gridlash
