#include "gameplay/mechanisms/PrismaticWall.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/shots/BallBehaviour.h"

namespace gridlash {
namespace {

/// The sine of the angle below which a path is parallel to the wall.
constexpr float leastSlant = 0.001f;

/// How far beyond its ends the wall still takes hold of a ball that clips a corner.
constexpr float reachBeyondEnds = 1;

}  // namespace

void PrismaticWall::OnTriggerEnter(Collider& other) {
    BallBehaviour* ball = other.Get<BallBehaviour>();
    if (!ball) return;

    const Vec2 axis = Owner().Up();
    const Vec2 path = Normalized(ball->Require<Rigidbody>().Velocity());
    const float slant = Cross(axis, path);
    if (std::abs(slant) < leastSlant) return;

    // A path that all but follows the wall meets its centre line far away: that counts as parallel too.
    const float alongAxis = Cross(ball->Owner().Position() - Owner().Position(), path) / slant;
    const float halfLength = std::abs(Require<BoxCollider>().Size().y * Owner().Scale().y) / 2;
    if (std::abs(alongAxis) > halfLength + reachBeyondEnds) return;

    ball->Owner().SetPosition(Owner().Position() + axis * alongAxis);
    ball->ReflectVelocity(axis);
}

}  // namespace gridlash
