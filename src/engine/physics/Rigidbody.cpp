/*
 * Carries a component's settings, pose and velocity into a Box2D body, and the simulated motion
 * back to the object. Changed settings are only marked; Sync creates or updates the body, SyncMass
 * then spreads its mass, BeforeStep and AfterStep enclose the world's step, and Interpolate shifts
 * the drawing between two steps. agreedPose tells the simulation's own moves from those of other
 * code, which make Sync place the body anew. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace gridlash {
namespace {

constexpr float lightestMass = 0.0001f;
/// Per unit of mass: that of a small disc. Keeps a body without a solid shape from spinning endlessly fast.
constexpr float leastInertia = 0.005f;

b2BodyType NativeType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("type", &Rigidbody::bodyType);
    type.Field("mass", &Rigidbody::mass);
    type.Field("gravityScale", &Rigidbody::gravityScale);
    type.Field("linearDrag", &Rigidbody::linearDrag);
    type.Field("angularDrag", &Rigidbody::angularDrag);
    type.Field("fixedRotation", &Rigidbody::fixedRotation);
    type.Field("bullet", &Rigidbody::bullet);
    type.Field("simulated", &Rigidbody::simulated);
    type.Field("velocity", &Rigidbody::velocity);
    type.Field("angularVelocity", &Rigidbody::angularVelocity);
    type.Operation("SetBodyType", &Rigidbody::SetBodyType);
    type.Operation("SetSimulated", &Rigidbody::SetSimulated);
    type.Operation("SetVelocity", &Rigidbody::SetVelocity);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    Owner().SetDrawnShift(std::nullopt);
}

void Rigidbody::NoteChange() {
    settingsChanged = true;
    PhysicsWorld::Current().NoteChange();
}

void Rigidbody::SetMaterial(const PhysicsMaterial& material) {
    for (Collider* collider : Owner().GetAllInChildren<Collider>(true)) {
        // The search also reaches colliders further down that belong to another Rigidbody; those
        // keep their material.
        if (collider->Body() == this) collider->SetMaterial(material);
    }
}

Vec2 Rigidbody::Velocity() const {
    return body ? FromBox2D(body->GetLinearVelocity()) : velocity;
}

float Rigidbody::AngularVelocity() const {
    return body ? glm::degrees(body->GetAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetVelocity(Vec2 newVelocity) {
    // Box2D ignores a velocity given to a static body. After a change from static to dynamic the
    // native type must therefore follow first, or the new velocity would be lost.
    if (body && settingsChanged) Sync();
    velocity = newVelocity;
    if (body) body->SetLinearVelocity(ToBox2D(velocity));
}

void Rigidbody::WakeUp() {
    if (body) body->SetAwake(true);
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (body && settingsChanged) Sync();
    angularVelocity = degreesPerSecond;
    if (body) body->SetAngularVelocity(glm::radians(angularVelocity));
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    // Brings the body and its centre of mass up to date before the centre is read. A force through
    // that point moves the body without turning it.
    PhysicsWorld::Current().Sync();
    if (body) AddForceAtPosition(force, FromBox2D(body->GetWorldCenter()), mode);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    PhysicsWorld::Current().Sync();
    if (!body || !simulated) return;
    if (mode == ForceMode::Impulse) {
        body->ApplyLinearImpulse(ToBox2D(force), ToBox2D(worldPoint), true);
    } else {
        body->ApplyForce(ToBox2D(force), ToBox2D(worldPoint), true);
    }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    PhysicsWorld::Current().Sync();
    if (!body || !simulated) return;
    if (mode == ForceMode::Impulse) {
        body->ApplyAngularImpulse(torque, true);
    } else {
        body->ApplyTorque(torque, true);
    }
}

// Reads through `body` unchecked, so it may run only once Sync has created one.
Rigidbody::Pose Rigidbody::SimulatedPose() const {
    return {FromBox2D(body->GetPosition()), glm::degrees(body->GetAngle())};
}

void Rigidbody::Sync() {
    const bool isNew = !body;
    if (isNew) {
        body = &PhysicsWorld::Current().CreateBody(NativeType(bodyType), Owner());
        body->SetLinearVelocity(ToBox2D(velocity));
        body->SetAngularVelocity(glm::radians(angularVelocity));
    }
    // The exchange stands first so that the flag is cleared for a new body too; behind `isNew ||`
    // it would be skipped, and the next Sync would apply everything again.
    if (std::exchange(settingsChanged, false) || isNew) {
        body->SetType(NativeType(bodyType));
        body->SetGravityScale(gravityScale);
        body->SetLinearDamping(linearDrag);
        body->SetAngularDamping(angularDrag);
        body->SetFixedRotation(fixedRotation);
        body->SetBullet(bullet);
        body->SetEnabled(simulated);
        PhysicsWorld::Current().WakeAround(*body);
        // Box2D recomputes the mass from the fixtures' densities when the type or the fixed
        // rotation changes, so SyncMass has to set ours again.
        massChanged = true;
    }
    // Somebody moved the object since the last agreement, so the body jumps to it. The pose before
    // the step jumps along, or Interpolate would draw a slide across the gap.
    if (isNew || ObjectPose() != agreedPose) {
        PhysicsWorld::Current().Place(*body, Owner());
        agreedPose = ObjectPose();
        poseBeforeStep = SimulatedPose();
        depth = 0;
        for (const Object* above = Owner().Parent(); above; above = above->Parent()) ++depth;
    }
}

// The shapes have no density of their own: the body's mass is spread evenly over the solid ones.
void Rigidbody::SyncMass() {
    if (!std::exchange(massChanged, false)) return;
    b2MassData shapes{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Triggers add no mass.
        if (fixture->IsSensor()) continue;
        b2MassData shape;
        fixture->GetShape()->ComputeMass(&shape, 1);
        shapes.mass += shape.mass;
        shapes.center += shape.mass * shape.center;
        shapes.I += shape.I;
    }
    // Two unit squares centred at x = 0 and x = 2 sum to area 2 and inertia 4.33 about the body's
    // origin. Per unit of mass that is a centre at x = 1 and an inertia of 2.17, so a mass of 3
    // gets 6.5.
    const float perArea = shapes.mass > 0 ? 1 / shapes.mass : 0;
    const b2Vec2 center = perArea * shapes.center;
    // Box2D takes the inertia about the body's origin and subtracts mass times the squared
    // distance of the centre. What remains must be positive, hence a floor slightly above that
    // share.
    const float inertia = std::max(shapes.I * perArea, center.LengthSquared() * 1.001f + leastInertia);
    const float total = std::max(mass, lightestMass);
    const b2MassData spread{total, center, total * inertia};
    body->SetMassData(&spread);
}

void Rigidbody::BeforeStep(float seconds) {
    poseBeforeStep = SimulatedPose();
    // The velocity that covers the whole way in one step: 0.1 units in 0.02 seconds makes 5 units
    // a second.
    if (targetPosition)
        body->SetLinearVelocity(ToBox2D((*targetPosition - poseBeforeStep.position) / seconds));
    if (targetRotation) {
        // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes a
        // turn of 20.
        const float turn = std::remainder(*targetRotation - poseBeforeStep.rotation, 360.0f);
        body->SetAngularVelocity(glm::radians(turn) / seconds);
    }
}

void Rigidbody::AfterStep() {
    // The velocity served only to reach the target in this step; left in place, it would carry the
    // body on past it.
    if (std::exchange(targetPosition, std::nullopt)) body->SetLinearVelocity(b2Vec2_zero);
    if (std::exchange(targetRotation, std::nullopt)) body->SetAngularVelocity(0);

    // A resting dynamic body holds its place under a parent that moved; any other kind is carried along.
    const Pose pose = SimulatedPose();
    const bool holdsItsPlace = bodyType == BodyType::Dynamic && simulated && ObjectPose() != agreedPose;
    if (pose == poseBeforeStep && !holdsItsPlace) return;
    Owner().SetPosition(pose.position);
    Owner().SetRotation(pose.rotation);
    // Read back from the object, not copied from `pose`: the way through a parent's transform can
    // round the numbers, and the exact comparison in Sync would take that for a move.
    agreedPose = ObjectPose();
}

void Rigidbody::Interpolate(float fraction) {
    // If other code moved the object after the step, blending from the old pose would draw it away
    // from its new place.
    const bool moved = body && ObjectPose() == agreedPose && SimulatedPose() != poseBeforeStep;
    if (!moved) {
        const bool standsAlone = bodyType == BodyType::Dynamic && simulated;
        return Owner().SetDrawnShift(standsAlone ? std::optional(Affine()) : std::nullopt);
    }
    const Pose now = SimulatedPose();
    const Affine between = Affine::Of(Lerp(poseBeforeStep.position, now.position, fraction),
                                      Lerp(poseBeforeStep.rotation, now.rotation, fraction) - now.rotation);
    // Turns about the current position: that point goes to the origin, is turned back by the
    // missing angle and set down at the blended position. Between x = 1 and x = 2, a fraction of
    // 0.25 draws the object 0.75 to the left.
    Owner().SetDrawnShift(between * Affine::Of(-now.position));
}

void Rigidbody::Release() {
    if (!body) return;
    // Saved while the body still exists, so that the one created by a later Sync goes on at the
    // same speed.
    velocity = Velocity();
    angularVelocity = AngularVelocity();
    PhysicsWorld::Current().DestroyBody(*std::exchange(body, nullptr));
}

}  // namespace gridlash
