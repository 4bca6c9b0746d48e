#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A box of TNT that throws everything around it.
class ExplosionBox : public Component {
public:
    static void Describe(Type<ExplosionBox>& type);

    void Explode();

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

    float explosionRadius = 2;

    /// The impulse on a body one unit away; it grows with the distance.
    float explosionPower = 5000;
    bool canExplodeByCollsion = false;
    float explodingVelocityThreshold = 3;
    Template explosionPrefab;

    Handle<SpriteRenderer> tntBox;
    Handle<SpriteRenderer> tntSign;

    /// How much smaller than the picture the collider is.
    Vec2 colliderEdge{0};
    bool drawGizmos = true;

    bool exploding = false;
};

}  // namespace gridlash
