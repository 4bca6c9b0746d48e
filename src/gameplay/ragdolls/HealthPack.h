#pragma once

#include "gameplay/ragdolls/Ragdoll2D.h"

namespace gridlash {

/// The medic's first-aid case: homes in on a ragdoll and revives it.
class HealthPack : public Component {
public:
    static void Describe(Type<HealthPack>& type);

    void Initialize(Ragdoll2D& ragdoll);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    /// A pack still in the air when the level is won goes up in smoke.
    void Vanish();

    /// Units and degrees a second.
    float flightSpeed = 15;
    float rotationSpeed = 360;
    Template vanishEffect;

    Handle<Ragdoll2D> target;
    Vec2 startPos{0};
    float initialDistance = 0;
    float currentDist = 0;
};

}  // namespace gridlash
