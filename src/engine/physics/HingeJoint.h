#pragma once

#include <optional>

#include "engine/physics/Rigidbody.h"

class b2RevoluteJoint;

namespace gridlash {

/// Pins the body on its object to another, or to the world. Angles count counter-clockwise from how the two
/// lie when the hinge is first simulated, and are mirrored with the object. It lets go when the other is
/// gone.
class HingeJoint : public Component {
public:
    static void Describe(Type<HingeJoint>& type);

    /// In the object's own space.
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 localPoint);

    /// `Expired()` tells a body that was destroyed from none at all.
    const Handle<Rigidbody>& ConnectedBody() const { return connectedBody; }
    void Connect(Rigidbody* other);

    void SetLimits(float lower, float upper);

    /// Switches the motor on, in degrees a second.
    void SetMotorSpeed(float speed);

    /// The hinge removes itself when it has to bear more; 0 for never.
    void SetBreakForce(float force) { breakForce = force; }

    float Angle() const;

private:
    struct Fit {
        Vec2 onOwn;
        Vec2 onOther;
        float referenceAngle;
    };

    void OnEnable() override;
    void OnDisable() override;

    void NoteChange();
    void Sync();
    void AfterStep(float seconds);
    void Release();

    Vec2 anchor{0};
    Handle<Rigidbody> connectedBody;
    bool useLimits = false;
    float lowerLimit = 0;
    float upperLimit = 0;
    bool useMotor = false;
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    float breakForce = 0;
    bool collideConnected = false;

    b2RevoluteJoint* joint = nullptr;
    std::optional<Fit> fit;

    friend class PhysicsWorld;
};

}  // namespace gridlash
