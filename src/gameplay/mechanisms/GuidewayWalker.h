#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "gameplay/mechanisms/Guideway.h"
#include "gameplay/mechanisms/WalkerMoveDirection.h"

namespace gridlash {

/// What a walker does at the ends of its track.
enum class WalkerMoveType { OneShot, Reverse, Loop };

/// Carries its body along a track.
class GuidewayWalker : public Component {
public:
    static void Describe(Type<GuidewayWalker>& type);

    void MoveForward() { moveDirection = 1; }
    void MoveBackwards() { moveDirection = -1; }
    void StopMove() { moveDirection = 0; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void UpdateStartPosition();

    Signal<> WalkerMoved;

private:
    static constexpr float endTolerance = 0.001f;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void Advance(float seconds);
    void HandleEnds();

    Handle<Guideway> guideway;
    WalkerMoveType moveType = WalkerMoveType::OneShot;
    /// Units a second; with smoothing, the top speed.
    float speed = 1.5f;
    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    /// A share of the track's length.
    float startPosition = 0;
    bool moveSmoothing = false;
    float smoothTime = 0.3f;
    float epsilon = endTolerance;

    int moveDirection = 0;
    float distTraveled = 0;
    float smoothingVelocity = 0;
    Handle<Rigidbody> rigidbody;
};

}  // namespace gridlash
