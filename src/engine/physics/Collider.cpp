/*
 * Keeps Box2D fixtures in step with the objects that colliders sit on. Sync chooses the body: that
 * of the nearest enabled Rigidbody on the object or above it, which is only borrowed, or else a
 * static body of the collider's own. It then rebuilds the fixtures if the settings, the layer or
 * the placement on that body have changed. Outlines are cut into convex pieces and circles go in
 * whole; both end in AddShape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Polygon.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/PhysicsWorld.h"

namespace gridlash {
namespace {

/// Where `object` lies on a body that sits, unscaled, at the position and rotation of `anchor`.
Affine PlacementOn(const Object& anchor, const Object& object) {
    // A Box2D body has a position and a rotation but no scale, so the anchor's scale must go into
    // the shapes. With an anchor scaled by (2, 1), a child at local (3, 0) lies at (6, 0) on the
    // body. `object` must be the anchor or lie beneath it, or the climb runs past the root.
    if (&object == &anchor) return Affine::Of(Vec2(0), 0, anchor.Scale());
    return PlacementOn(anchor, *object.Parent()) *
           Affine::Of(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::offset);
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("material", &Collider::material);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Rigidbody* Collider::Body() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        // A disabled Rigidbody does not end the search; one further up can still carry the
        // collider.
        Rigidbody* found = object->Get<Rigidbody>();
        if (found && found->IsEnabled()) return found;
    }
    return nullptr;
}

void Collider::SetMaterial(const PhysicsMaterial& newMaterial) {
    material = newMaterial;
    NoteChange();
}

void Collider::NoteChange() {
    // Nothing is rebuilt here: the flag makes the next Sync do it, so several changes in a row
    // cost one rebuild.
    changed = true;
    PhysicsWorld::Current().NoteChange();
}

void Collider::Sync(bool carriersMayChange) {
    // The new revision is stored before any return, so each move is noticed by one Sync only.
    const bool moved = std::exchange(builtRevision, Owner().Revision()) != Owner().Revision();
    if (body && !changed && !moved && !carriersMayChange) return;

    PhysicsWorld& world = PhysicsWorld::Current();
    // Carried along by its body, as in every step: the body it is on cannot have changed.
    const bool onlyCarried = body && carrier && !changed && !carriersMayChange;
    const bool staysOnOwnBody = carrier && &carrier->Owner() == &Owner();
    Rigidbody* wanted = staysOnOwnBody || onlyCarried ? carrier : Body();
    // A Rigidbody without a Box2D body counts as none, and the collider stands on a static body
    // for now.
    if (wanted && !wanted->body) wanted = nullptr;
    if (!body || wanted != carrier) {
        // Must come before `carrier` is replaced: Release uses the old one to tell whether the
        // body is the collider's own to destroy and whose mass has changed. It also sets
        // `changed`, so the shapes are built anew on the next body.
        Release();
        carrier = wanted;
        body = carrier ? carrier->body : &world.CreateBody(b2_staticBody, Owner());
    } else if (moved && !carrier) {
        // A static body of its own does not follow the object unless it is placed again.
        world.Place(*body, Owner());
    }

    const Affine placement = PlacementOn(carrier ? carrier->Owner() : Owner(), Owner());
    // The placement comes from local positions and rotations beneath the body's object, so a body
    // that merely travels gives the same one and keeps its fixtures.
    if (!changed && placement == builtPlacement && Owner().Layer() == builtLayer) return;
    RemoveShapes();
    changed = false;
    builtPlacement = placement;
    builtLayer = Owner().Layer();
    BuildShapes(placement * Affine::Of(offset));
    // Box2D does not simulate a sleeping body, which would hang in the air once its support had
    // changed. A trigger supports nothing.
    if (!isTrigger) world.WakeAround(*body);
}

void Collider::AddShape(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = isTrigger;
    // Box2D takes the square root of the product of two frictions, which a single negative one
    // would turn into NaN.
    definition.friction = std::max(material.friction, 0.0f);
    definition.restitution = material.bounciness;
    definition.restitutionThreshold = material.bounceThreshold;
    // Leads from a fixture back to its collider, which must therefore stay at its address while it
    // has fixtures.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures.push_back(body->CreateFixture(&definition));
}

void Collider::AddOutline(std::vector<Vec2> outline, const Affine& toBody) {
    for (Vec2& point : outline) point = toBody.Point(point);
    // A Box2D polygon must be convex and has a limit on its corners, so one outline may become
    // several fixtures.
    for (const std::vector<Vec2>& piece : ConvexPieces(outline, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> corners;
        corners.reserve(piece.size());
        for (const Vec2 corner : piece) corners.push_back(ToBox2D(corner));
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));
        AddShape(shape);
    }
}

Rect Collider::WorldBoundsOf(std::vector<Vec2> outline) const {
    const Affine toWorld = ShapeToWorld();
    for (Vec2& point : outline) point = toWorld.Point(point);
    return BoundsOf(outline);
}

void Collider::RemoveShapes() {
    for (b2Fixture* fixture : std::exchange(fixtures, {})) body->DestroyFixture(fixture);
    if (carrier) carrier->massChanged = true;
}

void Collider::Release() {
    // Goes first because destroying a body frees its fixtures too, which would leave `fixtures`
    // pointing at freed memory.
    RemoveShapes();
    if (body && !carrier) PhysicsWorld::Current().DestroyBody(*body);
    body = nullptr;
    carrier = nullptr;
    changed = true;
    overlapping.clear();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("size", &BoxCollider::size);
    type.Field("bevel", &BoxCollider::bevel);
}

// Code may size a box as it likes; a template that gives it no area, or a negative side, has slipped.
void BoxCollider::CheckContent() const {
    if (!(size.x > 0 && size.y > 0))
        throw ContentError("size: [{}, {}] is not more than 0 both ways", size.x, size.y);
}

std::vector<Vec2> BoxCollider::Outline() const {
    const Vec2 half = glm::abs(size) / 2.0f;
    if (bevel <= 0) return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    // A size of 4 by 2 with a bevel of 0.5 has half (2, 1) and inner (1.5, 0.5). A bevel larger
    // than a half side is cut off at 0, where neighbouring corners fall together and the box can
    // become a diamond.
    const Vec2 inner = glm::max(half - bevel, 0.0f);
    return {{-inner.x, -half.y}, {inner.x, -half.y}, {half.x, -inner.y}, {half.x, inner.y},
            {inner.x, half.y},   {-inner.x, half.y}, {-half.x, inner.y}, {-half.x, -inner.y}};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Extends<Collider>();
    type.Field("radius", &CircleCollider::radius);
}

void CircleCollider::CheckContent() const {
    if (!(radius > 0)) throw ContentError("radius: {} is not more than 0", radius);
}

float CircleCollider::RadiusUnder(const Affine& matrix) const {
    // A circle stays a circle under uneven scaling and takes the larger axis: radius 1 scaled by
    // (2, 3) gives 3.
    return radius * std::max(glm::length(matrix.right), glm::length(matrix.up));
}

Rect CircleCollider::Bounds() const {
    const Affine toWorld = ShapeToWorld();
    return Rect::Around(toWorld.origin, Vec2(2 * RadiusUnder(toWorld)));
}

void CircleCollider::BuildShapes(const Affine& toBody) {
    b2CircleShape shape;
    shape.m_p = ToBox2D(toBody.origin);
    shape.m_radius = RadiusUnder(toBody);
    // A circle no larger than Box2D's collision tolerance gets no fixture, so a radius of 0 set by
    // code leaves the collider without a shape.
    if (shape.m_radius > b2_linearSlop) AddShape(shape);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Extends<Collider>();
    type.Field("points", &PolygonCollider::points);
}

}  // namespace gridlash
