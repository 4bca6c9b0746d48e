/*
 * Pushes and notifies the objects of all colliders in a circle; an object with two colliders in it
 * is handled twice.
 */
#include "gameplay/shots/Explosion.h"

#include "engine/physics/Physics.h"
#include "frame/core/GameData.h"
#include "gameplay/shots/Explodable.h"

namespace gridlash {

void Explosion::Detonate() const {
    for (const Collider* collider : Physics::OverlapCircle(center, radius, mask)) {
        const Object& object = collider->Owner();
        const Vec2 away = object.Position() - center;
        // With power 20, an offset of (3, 4) gives a push of (12, 16), or (60, 80) if it grows
        // with distance.
        const Vec2 push = (growsWithDistance ? away : Normalized(away)) * power;

        Rigidbody* body = object.Get<Rigidbody>();
        // Only the push is held back from balls; their Explodable is still told.
        if (body && (pushesBalls || object.Layer() != GameData::BULLET_LAYER())) {
            body->AddForce(push, pushesAsForce ? ForceMode::Force : ForceMode::Impulse);
        }
        Explodable* receiver = object.Get<Explodable>();
        if (receiver && tellsReceivers) receiver->OnExplosion(push);
    }
}

}  // namespace gridlash
