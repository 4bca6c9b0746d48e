/*
 * Turns each aim point into a wanted head tilt and, when the aim goes behind the figure, a flip of
 * its facing. The flip mirrors the figure at once, while OnFrame eases the head and the body's
 * position after it. When the aim ends only the head goes back to level; the facing stays.
 */
#include "gameplay/player/CharacterFacing.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/player/InputController.h"

namespace gridlash {
namespace {

/// An aim this close to the vertical leaves the figure as it stands, so that it does not flicker.
constexpr float turnThreshold = 0.15f;

/// Degrees that the head tilts for an aim straight up or down.
constexpr float headTilt = 14;

/// How quickly the head and the feet catch up, per second.
constexpr float followRate = 22;

constexpr float bodyRadius = 0.4f;
constexpr float bodyHeights[] = {0.6f, 1.3f, 2};
constexpr float footRadius = 0.12f;

}  // namespace

void CharacterFacing::Describe(Type<CharacterFacing>& type) {
    type.Needs<InputController>();
    type.Required("figure", &CharacterFacing::figure);
    type.Required("shootPoint", &CharacterFacing::shootPoint);
    type.State("facing", &CharacterFacing::facing);
}

void CharacterFacing::OnCreate() {
    InputController& input = Require<InputController>();
    input.AimBegin.Add({this, &CharacterFacing::LookAt});
    input.AimUpdate.Add({this, &CharacterFacing::LookAt});
    input.AimEnd.Add({this, [this](Vec2) { LookAhead(); }});
    input.AimCancel.Add({this, &CharacterFacing::LookAhead});
}

void CharacterFacing::LookAt(Vec2 point) {
    const Vec2 aim = Normalized(Owner().ToLocal(point) - shootPoint->LocalPosition());
    // The aim has unit length, so the tilt stays within headTilt either way: an aim 30 degrees
    // upwards has y 0.5 and gives 7 degrees.
    wantedHeadTurn = aim.y * headTilt;

    const bool aimsBehind = aim.x * facing < -turnThreshold;
    // Turning back needs no test, because that spot is the one where the level placed the figure.
    if (aimsBehind && (facing < 0 || HasRoomAt(StandingSpot(-1)))) {
        facing = -facing;
        figure->Owner().SetLocalScale({facing, 1});
    }
}

Vec2 CharacterFacing::StandingSpot(float direction) const {
    // Facing 1 gives x 0. Facing -1 gives twice the shoot point's x, so with the point at 0.5 the
    // feet go to 1, as far beyond it as they were before it.
    return {shootPoint->LocalPosition().x * (1 - direction), 0};
}

bool CharacterFacing::HasRoomAt(Vec2 localSpot) const {
    // A spot this close to the origin is nearly the place where the figure was put, so it is not
    // tested.
    if (std::abs(localSpot.x) < bodyRadius) return true;

    const auto isSolid = [&](float height, float radius) {
        const Vec2 center = Owner().ToWorld(localSpot + Vec2(0, height));
        for (const Collider* collider :
             Physics::OverlapCircle(center, radius, LayerMask::Of({"Default", "Enemy"}))) {
            if (!collider->IsTrigger()) return true;
        }
        return false;
    };
    // Three overlapping circles stand for the body, from 0.2 to 2.4 above the feet. The gap at the
    // bottom keeps level ground from counting as an obstacle.
    for (const float height : bodyHeights) {
        if (isSolid(height, bodyRadius)) return false;
    }
    const Camera* camera = Camera::Main();
    const bool inView = !camera || std::abs(Owner().ToWorld(localSpot).x) + bodyRadius < camera->HalfSize().x;
    // The small circle at the feet must touch something solid, or the figure would stand in the
    // air.
    return inView && isSolid(0, footRadius);
}

void CharacterFacing::OnFrame() {
    const float step = followRate * Time::Delta();
    headTurn = Lerp(headTurn, wantedHeadTurn, step);
    figure->SetBoneTurn("head", headTurn);

    Object& body = figure->Owner();
    const Vec2 spot = StandingSpot(facing);
    if (body.LocalPosition() != spot) body.SetLocalPosition(Lerp(body.LocalPosition(), spot, step));
}

}  // namespace gridlash
