#include "gameplay/mechanisms/RiderGrip.h"

#include "engine/physics/Contact.h"
#include "frame/core/GameData.h"

namespace gridlash {
namespace {

/// Units a second. A smaller change of pace is left to friction; a faster move is a jump, not a ride.
constexpr float leastJolt = 0.05f;
constexpr float fastestRide = 15;

/// How squarely a figure must press down on the surface to be standing on it.
constexpr float leastFooting = 0.9f;

}  // namespace

void RiderGrip::OnStart() {
    lastPosition = Owner().Position();
}

void RiderGrip::OnPhysicsStep() {
    const Vec2 position = Owner().Position();
    const Vec2 velocity = (position - lastPosition) / Time::PhysicsStep();
    if (glm::distance(velocity, lastVelocity) > leastJolt && glm::length(velocity) < fastestRide) {
        for (const auto& [body, offset] : riders) {
            if (!body) continue;
            body->Owner().SetPosition(position + offset);
            body->SetVelocity(velocity);
        }
    }
    lastPosition = position;
    lastVelocity = velocity;

    riders.clear();
    for (const Handle<Rigidbody>& body : std::exchange(standing, {})) {
        if (body) riders.push_back({body, body->Owner().Position() - position});
    }
}

void RiderGrip::OnContactStay(const Contact& contact) {
    if (contact.OtherLayer() == GameData::ENEMY_LAYER() && -contact.normal.y > leastFooting) {
        standing.emplace_back(contact.other.Body());
    }
}

}  // namespace gridlash
