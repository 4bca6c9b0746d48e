#pragma once

// Private to the engine: this header brings in Box2D.

#include <map>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"

namespace gridlash {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Keeps Box2D's world in line with the physics components, steps it, and delivers what happened.
/// Components only note their changes; `Sync` carries them over before each step and each query.
class PhysicsWorld final : b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    static constexpr Vec2 gravity{0, -9.81f};

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Current();

    /// Begins a fresh world, so that what came before cannot sway the order in which contacts are solved.
    void Restart();
    void Step(float seconds);

    /// Tells the moving objects where to be drawn, `fraction` of a step after the previous one.
    void Interpolate(float fraction);

    void Add(Rigidbody& body);
    void Add(Collider& collider);
    void Add(HingeJoint& hinge);
    void Remove(Rigidbody& body);
    void Remove(Collider& collider);
    void Remove(HingeJoint& hinge);
    void NoteChange() { changed = true; }
    void Sync();

    b2World& Native() { return *world; }
    b2Body& Ground() { return *ground; }
    b2Body& CreateBody(b2BodyType type, const Object& at);
    void DestroyBody(b2Body& body) { world->DestroyBody(&body); }
    void Place(b2Body& body, const Object& at);
    void WakeAround(b2Body& body);

    /// The fixtures whose rough bounds reach into `area`.
    std::vector<b2Fixture*> FixturesNear(const b2AABB& area) const;

private:
    /// Two colliders that touch, by one pair of fixtures or by several.
    struct Touch {
        int fixturePairs = 0;
        unsigned long lastReportedStep = 0;
    };

    struct Event {
        enum class Kind { Begin, Stay, Enter };

        Kind kind;
        Handle<Collider> first;
        Handle<Collider> second;
        // As the first one sees it.
        Vec2 point{0};
        Vec2 normal{0};
        Vec2 relativeVelocity{0};
    };

    using PairKey = std::pair<unsigned long, unsigned long>;

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    static PairKey KeyOf(b2Contact& contact);
    void QueueContact(Event::Kind kind, b2Contact& contact, Touch& touch);
    void FindOverlaps(Collider& trigger);
    static void Deliver(const Event& event, Collider& own, Collider& other, float side);

    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<HingeJoint*> hinges;

    bool changed = false;
    bool bodiesChanged = false;
    unsigned long syncedRevision = 0;
    unsigned long syncedParents = 0;
    unsigned long lastSerial = 0;
    unsigned long stepCount = 0;
    std::map<PairKey, Touch> touches;
    std::vector<Event> events;
    // Kept from trigger to trigger for its room.
    std::vector<Collider*> overlapsFound;
};

}  // namespace gridlash
