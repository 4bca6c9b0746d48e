#pragma once

#include "engine/physics/Collider.h"
#include "frame/utilities/Events.h"

namespace gridlash {

/// The area of a figure that notices balls. With a head to hit it notices the first ball only.
class EnemyTriggerCollider : public Component {
public:
    static void Describe(Type<EnemyTriggerCollider>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Collider2DEvent OnBulletHitEnemyTrigger;
    Handle<Collider> headshotCollider;

    bool gotShot = false;
};

}  // namespace gridlash
