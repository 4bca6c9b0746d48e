/*
 * Draws the predicted path of a shot as a polyline that starts at the object and turns at each
 * prism it meets. Every call rebuilds the points from the object's present position and rotation,
 * and the line stays hidden until EnableAimTarget.
 */
#include "gameplay/player/InputAimer.h"

#include <algorithm>

namespace gridlash {
namespace {

constexpr float rayLength = 30;
constexpr int maxBounces = 5;

}  // namespace

void InputAimer::Describe(Type<InputAimer>& type) {
    type.Needs<LineRenderer>();
    type.Field("prismMask", &InputAimer::prismMask);
    type.Operation("EnableAimTarget", &InputAimer::EnableAimTarget);
    type.Operation("DisableAimTarget", &InputAimer::DisableAimTarget);
    type.Operation("SetAimTargetPosition", &InputAimer::SetAimTargetPosition);
}

void InputAimer::OnCreate() {
    lineRenderer = &Require<LineRenderer>();
    contactFilter.mask = prismMask;
    DisableAimTarget();
}

void InputAimer::SetAimTargetPosition(Vec2) {
    std::vector<Vec2>& points = lineRenderer->points;
    points = {Owner().Position()};
    Vec2 direction = -Owner().Up();
    const Collider* lastPrism = nullptr;

    // Five bounces at most, so the line has between two and seven points.
    for (int bounce = 0; bounce < maxBounces; ++bounce) {
        std::vector<Physics::Hit> hits = Physics::RaycastAll(points.back(), direction, rayLength,
                                                             contactFilter.mask, contactFilter.triggers);
        // The new ray starts on the prism just hit and would find it again at once.
        std::erase_if(hits, [lastPrism](const Physics::Hit& hit) { return hit.collider == lastPrism; });
        if (hits.empty()) break;

        lastPrism = hits.front().collider;
        points.push_back(hits.front().point);
        // Mirrors about the prism's up direction, not the surface normal of the hit. Heading (0,
        // -1) with up at (0.71, 0.71) leaves along (1, 0).
        direction = glm::reflect(direction, lastPrism->Owner().Up());
    }
    points.push_back(points.back() + direction * rayLength);
}

}  // namespace gridlash
