/*
 * Keeps a Box2D revolute joint in line with the hinge's settings by dropping it on a change and
 * building it again. The setters here release the joint and mark the world as changed, whose next
 * Sync() calls the hinge's own once bodies and shapes are up to date. The fit is taken when the
 * joint is first built and outlives it, so a rebuild keeps the same zero angle; only a new anchor
 * or partner discards it.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace gridlash {

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Needs<Rigidbody>();
    type.Field("anchor", &HingeJoint::anchor);
    type.Field("connectedBody", &HingeJoint::connectedBody);
    type.Field("useLimits", &HingeJoint::useLimits);
    type.Field("lowerLimit", &HingeJoint::lowerLimit);
    type.Field("upperLimit", &HingeJoint::upperLimit);
    type.Field("useMotor", &HingeJoint::useMotor);
    type.Field("motorSpeed", &HingeJoint::motorSpeed);
    type.Field("maxMotorTorque", &HingeJoint::maxMotorTorque);
    type.Field("breakForce", &HingeJoint::breakForce);
    type.Field("collideConnected", &HingeJoint::collideConnected);
}

void HingeJoint::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}
void HingeJoint::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void HingeJoint::SetAnchor(Vec2 localPoint) {
    anchor = localPoint;
    fit.reset();
    NoteChange();
}

void HingeJoint::Connect(Rigidbody* other) {
    connectedBody = other;
    fit.reset();
    NoteChange();
}

void HingeJoint::SetLimits(float lower, float upper) {
    useLimits = true;
    lowerLimit = lower;
    upperLimit = upper;
    NoteChange();
}

void HingeJoint::SetMotorSpeed(float speed) {
    useMotor = true;
    motorSpeed = speed;
    NoteChange();
}

float HingeJoint::Angle() const {
    if (!joint) return 0;
    return glm::degrees(joint->GetJointAngle()) * (Owner().WorldMatrix().IsMirrored() ? -1.0f : 1.0f);
}

// The joint is made afresh at the next sync.
void HingeJoint::NoteChange() {
    Release();
    PhysicsWorld::Current().NoteChange();
}

void HingeJoint::Sync() {
    // A partner that is gone must not be taken for none, which would pin the hinge to the ground.
    if (joint || connectedBody.Expired()) return;
    const Rigidbody* own = Get<Rigidbody>();
    b2RevoluteJointDef definition;
    definition.bodyA = connectedBody ? connectedBody->body : &PhysicsWorld::Current().Ground();
    definition.bodyB = own ? own->body : nullptr;
    // Until both sides have a body there is nothing to join, and Box2D does not accept a joint
    // from a body to itself.
    if (!definition.bodyA || !definition.bodyB || definition.bodyA == definition.bodyB) return;

    if (!fit) {
        // Both local points come from one world point, so a new hinge starts without a pull.
        const b2Vec2 pin = ToBox2D(Owner().ToWorld(anchor));
        fit = {FromBox2D(definition.bodyB->GetLocalPoint(pin)),
               FromBox2D(definition.bodyA->GetLocalPoint(pin)),
               definition.bodyB->GetAngle() - definition.bodyA->GetAngle()};
    }
    const float toRadians = glm::radians(Owner().WorldMatrix().IsMirrored() ? -1.0f : 1.0f);
    definition.localAnchorA = ToBox2D(fit->onOther);
    definition.localAnchorB = ToBox2D(fit->onOwn);
    definition.referenceAngle = fit->referenceAngle;
    definition.enableLimit = useLimits;
    // Mirroring swaps the limits: -30 and 60 become 30 and -60, and Box2D wants the lower one
    // first.
    definition.lowerAngle = std::min(lowerLimit * toRadians, upperLimit * toRadians);
    definition.upperAngle = std::max(lowerLimit * toRadians, upperLimit * toRadians);
    definition.enableMotor = useMotor;
    definition.motorSpeed = motorSpeed * toRadians;
    definition.maxMotorTorque = maxMotorTorque;
    definition.collideConnected = collideConnected;
    // PhysicsWorld::SayGoodbye() finds the hinge through this.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint = static_cast<b2RevoluteJoint*>(PhysicsWorld::Current().Native().CreateJoint(&definition));
    definition.bodyB->SetAwake(true);
}

void HingeJoint::AfterStep(float seconds) {
    // Box2D works out the force from the step's impulse, hence the inverse of the step's length.
    if (!joint || breakForce <= 0 || joint->GetReactionForce(1 / seconds).Length() <= breakForce) return;
    Remove();
}

void HingeJoint::Release() {
    // Box2D does not call SayGoodbye() for a joint that is destroyed directly, so the pointer is
    // cleared here.
    if (joint) PhysicsWorld::Current().Native().DestroyJoint(std::exchange(joint, nullptr));
}

}  // namespace gridlash
