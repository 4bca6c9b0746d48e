#pragma once

#include <optional>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class b2Body;

namespace gridlash {

enum class BodyType { Dynamic, Kinematic, Static };

/// A force pushes during the next step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// Lets the simulation move its object, together with the colliders on it and below it.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType newType) { Change(bodyType, newType); }
    float Mass() const { return mass; }
    void SetMass(float newMass) { Change(mass, newMass); }
    void SetGravityScale(float scale) { Change(gravityScale, scale); }
    void SetLinearDrag(float drag) { Change(linearDrag, drag); }
    void SetAngularDrag(float drag) { Change(angularDrag, drag); }
    void SetFixedRotation(bool fixed) { Change(fixedRotation, fixed); }

    /// An unsimulated body stands still, and nothing touches or finds its colliders.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool simulate) { Change(simulated, simulate); }

    /// Gives it to all of the body's colliders.
    void SetMaterial(const PhysicsMaterial& material);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 newVelocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// A body that has come to rest reports no more contacts until something wakes it.
    void WakeUp();

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Travels there during the next step, pushing and carrying what it touches.
    void MovePosition(Vec2 position) { targetPosition = position; }
    void MoveRotation(float degrees) { targetRotation = degrees; }

private:
    struct Pose {
        Vec2 position{0};
        float rotation = 0;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) NoteChange();
    }
    void NoteChange();

    Pose ObjectPose() const { return {Owner().Position(), Owner().Rotation()}; }
    Pose SimulatedPose() const;

    // Used by the world, in this order.
    void Sync();
    void SyncMass();
    void BeforeStep(float seconds);
    void AfterStep();
    void Interpolate(float fraction);
    void Release();

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    /// Fast enough to need sweeping against other moving bodies.
    bool bullet = false;
    bool simulated = true;
    /// What it starts with, and what it keeps while it is switched off.
    Vec2 velocity{0};
    float angularVelocity = 0;

    b2Body* body = nullptr;
    bool settingsChanged = true;
    bool massChanged = true;
    int depth = 0;
    /// The object's pose when it and the body last agreed; any other means that somebody moved it.
    Pose agreedPose;
    Pose poseBeforeStep;
    std::optional<Vec2> targetPosition;
    std::optional<float> targetRotation;

    friend class Collider;
    friend class HingeJoint;
    friend class PhysicsWorld;
};

}  // namespace gridlash
