/*
 * Moves an object along a polygon's outline, one side per routine. OnPhysicsStep picks the next
 * corner and starts MoveTo, which advances once per frame; isMoving keeps a second routine from
 * starting meanwhile.
 */
#include "gameplay/effects/EmmiterFollower.h"

#include <algorithm>

namespace gridlash {

void EmmiterFollower::Describe(Type<EmmiterFollower>& type) {
    type.Required("Emmiter", &EmmiterFollower::Emmiter);
    type.Field("EmmiterSpeed", &EmmiterFollower::EmmiterSpeed);
    type.State("EmmiterPath", &EmmiterFollower::EmmiterPath);
    type.State("previousPoint", &EmmiterFollower::previousPoint);
    type.State("nextPoint", &EmmiterFollower::nextPoint);
    type.State("isMoving", &EmmiterFollower::isMoving);
}

void EmmiterFollower::OnCreate() {
    Collider = &Require<PolygonCollider>();
    EmmiterPath = Collider->Points();
    if (EmmiterPath.size() < 2)
        throw ContentError("{}: the outline has no side to walk along", Owner().Path());

    previousPoint = EmmiterPath[0];
    nextPoint = EmmiterPath[1];
    Emmiter->SetLocalPosition(previousPoint);
}

void EmmiterFollower::OnDisable() {
    StopAllRoutines();
    // The stopped routine can't clear the flag itself, and a flag left set would block every later
    // step. previousPoint is unchanged, so the side starts over.
    isMoving = false;
}

void EmmiterFollower::OnPhysicsStep() {
    if (isMoving) return;
    // An exact comparison works because previousPoint is always a copy of a path point.
    const std::size_t corner = std::ranges::find(EmmiterPath, previousPoint) - EmmiterPath.begin();
    // Wraps round to close the outline: with four points, corner 3 leads to 0.
    nextPoint = EmmiterPath[(corner + 1) % EmmiterPath.size()];
    StartRoutine(MoveTo(nextPoint));
}

Routine EmmiterFollower::MoveTo(Vec2 destination) {
    isMoving = true;
    // A step of 0.02 and a speed of 5 add 0.1 per frame, about ten frames for a side.
    for (float fraction = 0; fraction <= 1; fraction += Time::PhysicsStep() * EmmiterSpeed) {
        Emmiter->SetLocalPosition(Lerp(previousPoint, destination, fraction));
        co_await NextFrame();
    }
    previousPoint = destination;
    isMoving = false;
}

}  // namespace gridlash
