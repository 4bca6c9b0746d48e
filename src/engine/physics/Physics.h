#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

/// Questions to the simulation. They see the scene as it is now, also between steps.
namespace gridlash::Physics {

struct Hit {
    Collider* collider;
    Vec2 point;
    /// Of the surface that was hit.
    Vec2 normal;
    float distance;
};

enum class Triggers { Include, Ignore };

Vec2 Gravity();

/// Nearest first, one hit a collider. A ray does not hit what it starts inside of.
std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::All(),
                            Triggers triggers = Triggers::Include);
std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::All(),
                           Triggers triggers = Triggers::Include);

/// What a moving circle meets first; at distance 0 if it overlaps something from the start.
std::optional<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

/// In the order in which the colliders came into the scene.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All(),
                                     Triggers triggers = Triggers::Include);

}  // namespace gridlash::Physics
