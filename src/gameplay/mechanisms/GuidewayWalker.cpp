/*
 * Moves a rigidbody along a Guideway by keeping one number, the distance travelled, and asking the
 * track for the matching point. A physics step advances the distance, settles what happens at the
 * ends, moves the body and then raises WalkerMoved. The ends come before the move so that the body
 * is not sent to a distance beyond the track. OnStart needs the track's distances, which Guideway
 * fills in its OnCreate.
 */
#include "gameplay/mechanisms/GuidewayWalker.h"

#include <algorithm>
#include <cmath>

namespace gridlash {
namespace {

/// One step of a critically damped spring that pulls `current` to `target` and never passes it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float seconds) {
    constexpr float shortestTime = 0.0001f;
    smoothTime = std::max(smoothTime, shortestTime);
    const float stiffness = 2 / smoothTime;
    // Limits the pull so that the speed settles at maxSpeed: with 1.5 and a smoothTime of 0.3, the
    // target counts as at most 0.45 away.
    const float longestPull = std::abs(maxSpeed) * smoothTime;
    const float offset = std::clamp(current - target, -longestPull, longestPull);

    const float decay = std::exp(-stiffness * seconds);
    const float drift = (velocity + stiffness * offset) * seconds;
    const float next = current - offset + (offset + drift) * decay;
    // A change of sign means that the step went past: going from 4.9 to 5.1 with a target of 5
    // returns 5 and stops the motion.
    const bool passed = (target - current) * (target - next) < 0;
    velocity = passed ? 0 : (velocity - stiffness * drift) * decay;
    return passed ? target : next;
}

}  // namespace

void GuidewayWalker::Describe(Type<GuidewayWalker>& type) {
    type.Field("guideway", &GuidewayWalker::guideway);
    type.Field("moveType", &GuidewayWalker::moveType);
    type.Field("speed", &GuidewayWalker::speed);
    type.Field("startMoveDirection", &GuidewayWalker::startMoveDirection);
    type.Field("startPosition", &GuidewayWalker::startPosition);
    type.Field("moveSmoothing", &GuidewayWalker::moveSmoothing);
    type.Field("smoothTime", &GuidewayWalker::smoothTime);
    type.Field("epsilon", &GuidewayWalker::epsilon);
    type.State("moveDirection", &GuidewayWalker::moveDirection);
    type.State("distTraveled", &GuidewayWalker::distTraveled);
    type.State("smoothingVelocity", &GuidewayWalker::smoothingVelocity);
    type.Operation("MoveForward", &GuidewayWalker::MoveForward);
    type.Operation("MoveBackwards", &GuidewayWalker::MoveBackwards);
    type.Operation("StopMove", &GuidewayWalker::StopMove);
    type.Operation("SetSpeed", &GuidewayWalker::SetSpeed);
    type.Operation("UpdateStartPosition", &GuidewayWalker::UpdateStartPosition);
}

void GuidewayWalker::UpdateStartPosition() {
    // Moves only the body. distTraveled keeps its value, and the next step of a moving walker
    // starts from that.
    if (guideway) Owner().SetPosition(guideway->GetPointAtPercent(startPosition));
}

void GuidewayWalker::OnCreate() {
    rigidbody = &Require<Rigidbody>();
}

void GuidewayWalker::OnStart() {
    UpdateStartPosition();
    if (guideway) distTraveled = startPosition * guideway->MaxDistance();
    moveDirection = static_cast<int>(startMoveDirection);
}

void GuidewayWalker::OnPhysicsStep() {
    if (moveDirection == 0 || !guideway) return;
    Advance(Time::PhysicsStep());
    HandleEnds();
    rigidbody->MovePosition(guideway->GetPointAtDistance(distTraveled));
    WalkerMoved();
}

void GuidewayWalker::Advance(float seconds) {
    if (moveSmoothing) {
        const float target = moveDirection > 0 ? guideway->MaxDistance() : 0;
        distTraveled = SmoothDamp(distTraveled, target, smoothingVelocity, smoothTime, speed, seconds);
    } else {
        distTraveled += speed * seconds * moveDirection;
    }
}

void GuidewayWalker::HandleEnds() {
    const float length = guideway->MaxDistance();
    // The tolerance lets a smoothed approach, which slows down towards the end, count as arrived.
    const bool atEnd = distTraveled >= length - endTolerance;
    if (!atEnd && distTraveled > endTolerance) return;

    if (moveType == WalkerMoveType::Loop) {
        // Overshoot is dropped: on a track of length 4, a distance of 4.02 becomes 0. A walker
        // going backwards enters again at the full length.
        distTraveled = atEnd ? 0 : length;
        // Driven across the gap in one step, the body would knock over whatever lies between.
        if (!guideway->IsClosedLoop()) Owner().SetPosition(guideway->GetPointAtDistance(distTraveled));
        return;
    }
    // A OneShot keeps its direction and is clamped to the end on each step, so WalkerMoved goes on
    // being raised there.
    if (moveType == WalkerMoveType::Reverse) moveDirection = -moveDirection;
    distTraveled = std::clamp(distTraveled, 0.0f, length);
}

}  // namespace gridlash
