/*
 * Mirrors the scene into a Box2D world, steps it and tells components what touched. Components
 * register through Add() and Remove(), and Sync() builds or updates their Box2D counterparts when
 * something has changed. During a step the contact callbacks only queue events; trigger overlaps
 * are looked up afterwards, and everything is delivered at the end, when Box2D is no longer locked
 * and receivers may change the scene. Box2D objects point back to their components, so these have
 * to release them before they go or the world is replaced.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Contact.h"
#include "engine/scene/Layers.h"

namespace gridlash {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Set for as long as a world lives. Current() dereferences it unchecked, so a world must exist
// before components register or queries run.
PhysicsWorld* current = nullptr;

b2AABB BoundsOf(b2Fixture& fixture) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return bounds;
}

/// A ball's spin is no part of how hard it hits.
Vec2 VelocityAt(b2Fixture& fixture, b2Vec2 point) {
    const b2Body& body = *fixture.GetBody();
    const bool round = fixture.GetType() == b2Shape::e_circle;
    return FromBox2D(round ? body.GetLinearVelocity() : body.GetLinearVelocityFromWorldPoint(point));
}

// Two static bodies are left out, but a static and a kinematic one count, a pair for which Box2D
// makes no contact.
bool CanOverlap(const b2Body& first, const b2Body& second) {
    return &first != &second && (first.GetType() != b2_staticBody || second.GetType() != b2_staticBody);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    current = this;
    Restart();
}

PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return *current;
}

void PhysicsWorld::Restart() {
    // Replacing the world frees all that Box2D made in it, so no component may keep a pointer into
    // the old one. The components stay registered, and `changed` has the next Sync() build them
    // again.
    for (HingeJoint* hinge : hinges) hinge->Release();
    for (Collider* collider : colliders) collider->Release();
    for (Rigidbody* body : bodies) body->Release();
    changed = true;

    world = std::make_unique<b2World>(ToBox2D(gravity));
    world->SetContactListener(this);
    world->SetContactFilter(this);
    world->SetDestructionListener(this);
    // A default definition is a static body at the origin. Hinges without a connected body hang on
    // it.
    const b2BodyDef unmoving;
    ground = world->CreateBody(&unmoving);
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies.push_back(&body);
    // A new body may lie between a collider and its former carrier, so the colliders have to look
    // for theirs again.
    changed = bodiesChanged = true;
}

void PhysicsWorld::Add(Collider& collider) {
    // Counts up with each Add(), so a collider that is added again ranks as the youngest.
    collider.serial = ++lastSerial;
    colliders.push_back(&collider);
    changed = true;
}

void PhysicsWorld::Add(HingeJoint& hinge) {
    hinges.push_back(&hinge);
    changed = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // Colliders let go of the body first, while it still exists.
    for (Collider* collider : colliders) {
        if (collider->carrier == &body) collider->Release();
    }
    body.Release();
    std::erase(bodies, &body);
    changed = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.Release();
    std::erase(colliders, &collider);
    changed = true;
}

void PhysicsWorld::Remove(HingeJoint& hinge) {
    hinge.Release();
    std::erase(hinges, &hinge);
}

// Does nothing while neither the registrations nor the scene's revision have changed, so queries
// may call it freely. The order matters: shapes need their bodies, mass depends on the shapes, and
// a hinge reads the place and angle of both bodies.
void PhysicsWorld::Sync() {
    if (!changed && syncedRevision == Object::SceneRevision()) return;
    for (Rigidbody* body : bodies) body->Sync();
    const bool carriersMayChange = bodiesChanged || syncedParents != Object::ParentsRevision();
    for (Collider* collider : colliders) collider->Sync(carriersMayChange);
    for (Rigidbody* body : bodies) body->SyncMass();
    for (HingeJoint* hinge : hinges) hinge->Sync();
    changed = bodiesChanged = false;
    syncedRevision = Object::SceneRevision();
    syncedParents = Object::ParentsRevision();
}

b2Body& PhysicsWorld::CreateBody(b2BodyType type, const Object& at) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToBox2D(at.Position());
    definition.angle = glm::radians(at.Rotation());
    // Caught here, where the object can still be named; Box2D would only fail an assertion.
    if (!definition.position.IsValid() || !std::isfinite(definition.angle)) {
        throw FatalError("{} is at no real position", at.Path());
    }
    return *world->CreateBody(&definition);
}

void PhysicsWorld::Place(b2Body& body, const Object& at) {
    // The nearest angle that looks the same, or a hinge would think it had been wound up.
    const float turn = std::remainder(glm::radians(at.Rotation()) - body.GetAngle(), 2 * b2_pi);
    WakeAround(body);
    // Adding the turn keeps full circles: a body at 350 degrees whose object shows 10 goes to 370,
    // not back to 10. Neighbours are woken at both places, since what rested on the body has to
    // fall and what it now touches has to react.
    body.SetTransform(ToBox2D(at.Position()), body.GetAngle() + turn);
    WakeAround(body);
}

void PhysicsWorld::WakeAround(b2Body& body) {
    body.SetAwake(true);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // A sensor holds nothing up, so nothing around it needs waking.
        if (fixture->IsSensor()) continue;
        for (b2Fixture* neighbour : FixturesNear(BoundsOf(*fixture))) neighbour->GetBody()->SetAwake(true);
    }
}

// The tree stores enlarged bounds, so some of these may not quite reach the area. Their order
// follows the tree; sort them where it matters.
std::vector<b2Fixture*> PhysicsWorld::FixturesNear(const b2AABB& area) const {
    struct Gatherer : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
        std::vector<b2Fixture*> found;
    } gatherer;
    world->QueryAABB(&gatherer, area);
    return std::move(gatherer.found);
}

void PhysicsWorld::Step(float seconds) {
    Sync();
    // Counted before Box2D runs, since the contact callbacks compare against it to report a pair
    // once a step.
    ++stepCount;
    for (Rigidbody* body : bodies) body->BeforeStep(seconds);
    world->Step(seconds, velocityIterations, positionIterations);

    // Parents first, since moving one moves its children.
    std::vector<Rigidbody*> byDepth = bodies;
    std::ranges::stable_sort(byDepth, {}, &Rigidbody::depth);
    for (Rigidbody* body : byDepth) body->AfterStep();
    for (HingeJoint* hinge : hinges) hinge->AfterStep(seconds);
    // After the bodies have moved, so that overlaps match where things are now.
    for (Collider* collider : colliders) {
        if (collider->isTrigger) FindOverlaps(*collider);
    }

    // The queue is emptied before delivery, so events that a receiver causes wait for the next
    // step and do not disturb this loop.
    for (const Event& event : std::exchange(events, {})) {
        const bool bothTriggers = event.first->isTrigger && event.second->isTrigger;
        Deliver(event, *event.first, *event.second, 1);
        // Of two triggers, each finds the other by itself.
        if (!bothTriggers) Deliver(event, *event.second, *event.first, -1);
    }
}

void PhysicsWorld::Interpolate(float fraction) {
    for (Rigidbody* body : bodies) body->Interpolate(fraction);
}

// Triggers are tested here rather than by Box2D, which would notice a step late, and never for two bodies
// of which neither is dynamic.
void PhysicsWorld::FindOverlaps(Collider& trigger) {
    struct Gatherer : b2QueryCallback {
        Gatherer(Collider& trigger, std::vector<Collider*>& inside) : trigger(trigger), inside(inside) {}

        bool ReportFixture(b2Fixture* near) override {
            Collider& other = ColliderOf(*near);
            if (!CanOverlap(*trigger.body, *other.body) ||
                !Layers::Collide(trigger.builtLayer, other.builtLayer))
                return true;
            // The tree holds loose bounds: the tight ones turn most neighbours away before the costly test.
            if (!b2TestOverlap(reach, BoundsOf(*near))) return true;
            if (b2TestOverlap(own->GetShape(), 0, near->GetShape(), 0, trigger.body->GetTransform(),
                              other.body->GetTransform())) {
                inside.push_back(&other);
            }
            return true;
        }

        Collider& trigger;
        std::vector<Collider*>& inside;
        b2Fixture* own = nullptr;
        b2AABB reach;
    } gatherer(trigger, overlapsFound);

    overlapsFound.clear();
    for (b2Fixture* own : trigger.fixtures) {
        // A disabled body overlaps nothing. The list below then ends up empty, and what is still
        // inside when the body returns is reported as entering anew.
        if (!trigger.body->IsEnabled()) break;
        const b2AABB bounds = BoundsOf(*own);
        // Shapes count as overlapping a hair before they touch; rounding must not hide that.
        constexpr float hair = b2_linearSlop;
        gatherer.own = own;
        gatherer.reach = {bounds.lowerBound - b2Vec2(hair, hair), bounds.upperBound + b2Vec2(hair, hair)};
        world->QueryAABB(&gatherer, bounds);
    }
    std::vector<Collider*>& inside = overlapsFound;
    // Puts the several fixtures of one collider side by side for unique(), and makes the order of
    // events independent of the tree.
    std::ranges::sort(inside, {}, &Collider::serial);
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());

    const auto& before = trigger.overlapping;
    for (Collider* other : inside) {
        // Only newcomers raise an event. One that leaves does so silently, and is new again when
        // it comes back.
        if (std::find(before.begin(), before.end(), other) != before.end()) continue;
        events.push_back({Event::Kind::Enter, &trigger, other});
    }
    trigger.overlapping.assign(inside.begin(), inside.end());
}

void PhysicsWorld::Deliver(const Event& event, Collider& own, Collider& other, float side) {
    // A trigger that an earlier event of this step has switched off, or whose visitor it has, stays quiet.
    if (event.kind == Event::Kind::Enter && !(own.IsRunning() && other.IsRunning())) return;

    const Contact contact{own, other, event.point, event.normal * side, event.relativeVelocity * side};
    // Null when collider and body share an object, whose components would otherwise hear of the
    // event twice.
    Object* bodyObject =
        own.carrier && &own.carrier->Owner() != &own.Owner() ? &own.carrier->Owner() : nullptr;
    for (const Object* object : {&own.Owner(), bodyObject}) {
        if (!object || object->IsDoomed()) continue;
        // By index: a receiver may add components.
        for (std::size_t index = 0; index < object->Components().size(); ++index) {
            Component& receiver = *object->Components()[index];
            // Asked for each receiver in turn, since an earlier one may have switched it off.
            if (!receiver.IsRunning()) continue;
            if (event.kind == Event::Kind::Begin) receiver.OnContactBegin(contact);
            if (event.kind == Event::Kind::Stay) receiver.OnContactStay(contact);
            if (event.kind == Event::Kind::Enter) receiver.OnTriggerEnter(other);
        }
    }
}

// Keeps triggers out of Box2D's contacts altogether, so the callbacks below see solid pairs only;
// FindOverlaps() deals with the rest.
bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return !first->IsSensor() && !second->IsSensor() &&
           Layers::Collide(ColliderOf(*first).builtLayer, ColliderOf(*second).builtLayer);
}

// The same key whichever fixture comes first: serials 7 and 3 give (3, 7), as do 3 and 7.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(b2Contact& contact) {
    return std::minmax(ColliderOf(*contact.GetFixtureA()).serial, ColliderOf(*contact.GetFixtureB()).serial);
}

// Counts touching fixture pairs for each pair of colliders. A ball that rolls from one piece of a
// floor onto the next takes the count from 1 to 2 and back, and begins no second contact.
void PhysicsWorld::BeginContact(b2Contact* contact) {
    Touch& touch = touches[KeyOf(*contact)];
    if (++touch.fixturePairs == 1) QueueContact(Event::Kind::Begin, *contact, touch);
}

// Box2D calls this for each touching fixture pair before solving it. The first one in a step
// speaks for the two colliders, and a Begin in the same step takes the place of Stay.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    Touch& touch = touches[KeyOf(*contact)];
    if (touch.lastReportedStep != stepCount) QueueContact(Event::Kind::Stay, *contact, touch);
}

// The entry goes with the last pair, so the next touch is a Begin again. Box2D also calls this
// when it destroys a touching fixture, so the colliders must still be there and keep their serials
// until then.
void PhysicsWorld::EndContact(b2Contact* contact) {
    const auto touch = touches.find(KeyOf(*contact));
    if (--touch->second.fixturePairs == 0) touches.erase(touch);
}

// Runs before the solver, so the velocities are those of the approach. Box2D's normal points from
// the first fixture to the second and is turned round to suit the first as receiver: moving at (5,
// 0) into a wall, it gets normal (-1, 0) and relative velocity (-5, 0). Deliver() flips both for
// the wall.
void PhysicsWorld::QueueContact(Event::Kind kind, b2Contact& contact, Touch& touch) {
    touch.lastReportedStep = stepCount;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Fixture& first = *contact.GetFixtureA();
    b2Fixture& second = *contact.GetFixtureB();
    const b2Vec2 point = manifold.points[0];
    events.push_back({kind, &ColliderOf(first), &ColliderOf(second), FromBox2D(point),
                      -FromBox2D(manifold.normal), VelocityAt(second, point) - VelocityAt(first, point)});
}

// Called when a joint goes along with one of its bodies. Forgetting the pointer keeps
// HingeJoint::Release() from destroying it a second time, and lets a later Sync() build a new one.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer)->joint = nullptr;
}

}  // namespace gridlash
