/*
 * Answers ray, sweep and overlap queries in two stages: Candidates() syncs the world and gathers
 * fixtures by bounding box, layer and trigger setting, then an exact test runs on each. A collider
 * may own several fixtures, so findings are reduced to one per collider. That relies on the order
 * by serial, which puts a collider's fixtures side by side and settles ties in favour of the older
 * collider.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <box2d/b2_distance.h>

#include "engine/physics/PhysicsWorld.h"

namespace gridlash::Physics {
namespace {

/// The fixtures that a circle going from `from` to `to` could meet, the oldest collider's first.
std::vector<b2Fixture*> Candidates(Vec2 from, Vec2 to, float radius, LayerMask mask, Triggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    // The box spans both ends, widened by the radius: (0, 0) to (4, -2) with radius 1 gives (-1,
    // -3) to (5, 1).
    auto found =
        world.FixturesNear({ToBox2D(glm::min(from, to) - radius), ToBox2D(glm::max(from, to) + radius)});
    std::erase_if(found, [=](b2Fixture* fixture) {
        return !mask.Contains(ColliderOf(*fixture).Owner().Layer()) ||
               (triggers == Triggers::Ignore && fixture->IsSensor());
    });
    std::ranges::stable_sort(found, {}, [](b2Fixture* fixture) { return ColliderOf(*fixture).Serial(); });
    return found;
}

/// The point of a fixture that is nearest to `point`; `point` itself when it is inside.
Vec2 NearestPoint(b2Fixture& fixture, Vec2 point) {
    if (fixture.TestPoint(ToBox2D(point))) return point;
    const b2Vec2 probe = ToBox2D(point);
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&probe, 1, 0);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.SetIdentity();
    // Counts the shape's own radius. To b2Distance a circle is otherwise a mere point, and its
    // centre would be the answer.
    input.useRadii = true;
    // Box2D reads the cache before filling it, so it has to start out empty.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return FromBox2D(output.pointA);
}

/// The shape is convex, so the circle can always go on as far as the tangent at the nearest point.
std::optional<Hit> Sweep(b2Fixture& fixture, Vec2 origin, float radius, Vec2 direction, float distance) {
    constexpr float touching = 0.001f;
    for (float travelled = 0; travelled <= distance;) {
        const Vec2 center = origin + direction * travelled;
        const Vec2 nearest = NearestPoint(fixture, center);
        const Vec2 normal = Normalized(center - nearest);
        const float gap = glm::distance(center, nearest) - radius;
        // A centre inside the shape is its own nearest point, so the gap is -radius and the hit
        // comes at once.
        if (gap < touching) return Hit{&ColliderOf(fixture), nearest, normal, travelled};

        const float approach = -glm::dot(direction, normal);
        // Moving away from the surface or along it never closes the gap. Put this way round, the
        // test also ends the loop on NaN.
        if (!(approach > 0)) break;
        // With a gap of 1 and a course 60 degrees off the normal, `approach` is 0.5 and the circle
        // moves on by 2. As `approach` is at most 1, each round advances by no less than the gap,
        // so the loop ends.
        travelled += gap / approach;
    }
    return std::nullopt;
}

}  // namespace

Vec2 Gravity() {
    return PhysicsWorld::gravity;
}

std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, Triggers triggers) {
    const Vec2 ray = Normalized(direction) * distance;
    if (distance <= 0 || ray == Vec2(0)) return {};

    std::vector<Hit> hits;
    for (b2Fixture* fixture : Candidates(origin, origin + ray, 0, mask, triggers)) {
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, {ToBox2D(origin), ToBox2D(origin + ray), 1}, 0)) continue;
        const Hit hit{&ColliderOf(*fixture), origin + ray * output.fraction, FromBox2D(output.normal),
                      distance * output.fraction};
        // Several pieces of one collider may be hit in a row; the nearest hit stands for them.
        if (hits.empty() || hits.back().collider != hit.collider) {
            hits.push_back(hit);
        } else if (hit.distance < hits.back().distance) {
            hits.back() = hit;
        }
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, Triggers triggers) {
    const std::vector<Hit> hits = RaycastAll(origin, direction, distance, mask, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                              Triggers triggers) {
    direction = Normalized(direction);
    std::optional<Hit> first;
    for (b2Fixture* fixture : Candidates(origin, origin + direction * distance, radius, mask, triggers)) {
        const std::optional<Hit> hit = Sweep(*fixture, origin, radius, direction, distance);
        // Strictly less, so the older collider wins a tie.
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    }
    return first;
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Collider*> found;
    for (b2Fixture* fixture : Candidates(center, center, radius, mask, triggers)) {
        if (glm::distance(center, NearestPoint(*fixture, center)) <= radius)
            found.push_back(&ColliderOf(*fixture));
    }
    // unique() drops only equal neighbours, which is enough in this order.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace gridlash::Physics
