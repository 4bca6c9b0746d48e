/*
 * On each physics step, pushes every body with a matching solid collider in its trigger along the
 * line between the two objects.
 */
#include "engine/physics/PointEffector.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace gridlash {

void PointEffector::Describe(Type<PointEffector>& type) {
    type.Field("forceMagnitude", &PointEffector::forceMagnitude);
    type.Field("mask", &PointEffector::mask);
}

void PointEffector::OnPhysicsStep() {
    std::vector<Rigidbody*> bodies;
    for (const Collider* inside : Require<Collider>().Overlapping()) {
        if (!inside || inside->IsTrigger() || !mask.Contains(inside->Owner().Layer())) continue;
        Rigidbody* body = inside->Body();
        // Listed once however many of its colliders are inside, so two colliders do not double the
        // push.
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    for (Rigidbody* body : bodies) {
        body->AddForce(Normalized(body->Owner().Position() - Owner().Position()) * forceMagnitude);
    }
}

}  // namespace gridlash
