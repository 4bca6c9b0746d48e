/*
 * Moves a platform along a straight rail by setting its body's velocity and watching how far it is
 * from the middle of the travel. OnCreate works out the path from the starting position, Angle and
 * Distance, and lays the rail over it. OnStart sets a continuous platform going, while a
 * single-action one waits for PerformSingleAction, whose flag the next physics step takes up.
 * OnPhysicsStep then turns the platform round or halts it once it has passed an end.
 */
#include "gameplay/mechanisms/PlatformBehaviour.h"

#include "engine/render/SpriteRenderer.h"
#include "frame/utilities/ObjectExtensions.h"

namespace gridlash {
namespace {

// Multiplies both the movement and the rotation setting.
constexpr float speedScale = 100;

}  // namespace

void PlatformBehaviour::Describe(Type<PlatformBehaviour>& type) {
    type.Field("AllowMovement", &PlatformBehaviour::AllowMovement);
    type.Field("AllowRotation", &PlatformBehaviour::AllowRotation);
    type.Field("SingleAction", &PlatformBehaviour::SingleAction);
    type.Field("Distance", &PlatformBehaviour::Distance);
    type.Field("Angle", &PlatformBehaviour::Angle);
    type.Field("movementSpeed", &PlatformBehaviour::movementSpeed);
    type.Field("rotationSpeed", &PlatformBehaviour::rotationSpeed);
    type.Field("rotationDirection", &PlatformBehaviour::rotationDirection);
    type.Field("rotationAngle", &PlatformBehaviour::rotationAngle);
    type.State("direction", &PlatformBehaviour::direction);
    type.State("startingPos", &PlatformBehaviour::startingPos);
    type.State("finishPos", &PlatformBehaviour::finishPos);
    type.State("actualPos", &PlatformBehaviour::actualPos);
    type.State("distanceBuffor", &PlatformBehaviour::distanceBuffor);
    type.State("MovementAction", &PlatformBehaviour::MovementAction);
    type.State("RotationAction", &PlatformBehaviour::RotationAction);
    type.State("GoingBack", &PlatformBehaviour::GoingBack);
    type.State("startingRot", &PlatformBehaviour::startingRot);
    type.State("directionRot", &PlatformBehaviour::directionRot);
    type.State("finishRot", &PlatformBehaviour::finishRot);
    type.Operation("PerformSingleAction", &PlatformBehaviour::PerformSingleAction);
}

void PlatformBehaviour::PerformSingleAction() {
    // Only leaves a request, and several calls before the next physics step count as one. At the
    // far end a new request has no lasting effect, since the same step that drives the platform
    // stops it again.
    MovementAction = true;
    RotationAction = true;
}

void PlatformBehaviour::OnCreate() {
    rig = GetComponentFromChild::GetComponentFromNamedChild<Rigidbody>(Owner(), "Platform");
    platform = TransformDeepChildExtension::FindDeepChild(Owner(), "Platform");
    rail = TransformDeepChildExtension::FindDeepChild(Owner(), "Rail");

    startingPos = platform->Position();
    direction = DirectionOf(Angle);
    // The start is one end and this the middle: from x = 0 along +x with Distance 2, the middle is
    // 2 and the far end 4.
    finishPos = startingPos + direction * Distance;
    startingRot = platform->Rotation();
    directionRot = rotationDirection ? 1 : -1;
    finishRot = startingRot + directionRot * rotationAngle;

    // Follows the path calculation, so finishPos keeps the original Distance. The rail gets no
    // width, and Drive sets a velocity of zero.
    if (!AllowMovement) {
        Distance = 0;
        Angle = 0;
        movementSpeed = 0;
    }
    if (!AllowRotation) rotationSpeed = 0;
    LayRail();
}

void PlatformBehaviour::OnStart() {
    // A single-action platform gets neither its first push nor its spin here.
    if (SingleAction) return;
    Drive();
    Spin();
}

void PlatformBehaviour::OnPhysicsStep() {
    actualPos = platform->Position();
    distanceBuffor = glm::distance(finishPos, actualPos);
    if (MovementAction) Drive();
    MovementAction = false;

    // It starts on the very end of the rail, where rounding alone may put it outside.
    const bool headingOut = glm::dot(actualPos - finishPos, direction) > 0;
    // Both tests are needed. With the middle at 2 and Distance 2, a platform at 4.01 moving along
    // +x is 2.01 away and heading out, so it turns. On the next step it may still be outside, but
    // it now heads inwards and is not turned again.
    if (distanceBuffor <= Distance || !headingOut) return;
    if (SingleAction) {
        rig->SetVelocity(Vec2(0));
    } else {
        direction = -direction;
        GoingBack = !GoingBack;
        Drive();
    }
}

void PlatformBehaviour::LayRail() {
    SpriteRenderer& picture = rail->Require<SpriteRenderer>();
    // The width is multiplied by the whole travel, twice Distance: a picture 1 wide becomes 4 wide
    // for Distance 2. Centred on finishPos, it reaches both ends.
    picture.SetSize(picture.Size() * Vec2(2 * Distance, 1));
    rail->SetRotation(Angle);
    rail->SetPosition(finishPos);
}

void PlatformBehaviour::Drive() {
    // The physics step is a factor of the speed, not a time to move by: 0.6 at a step of 0.02 s
    // gives 0.02 * 0.6 * 100 = 1.2 units a second. Changing the step changes the pace.
    rig->SetVelocity(direction * Time::PhysicsStep() * movementSpeed * speedScale);
}

void PlatformBehaviour::Spin() {
    const float torque = rotationSpeed * speedScale;
    // For rotationSpeed 0.5 the torque is 50; at a step of 0.02 s a kinematic body gets 1 radian a
    // second, about 57.3 degrees.
    if (rig->GetBodyType() == BodyType::Kinematic) {
        // It feels no torque, so it gets the spin that a body of unit inertia would.
        rig->SetAngularVelocity(glm::degrees(torque * Time::PhysicsStep()));
    } else {
        rig->AddTorque(torque);
    }
}

}  // namespace gridlash
