/*
 * Previews a grenade's flight as a row of dots while the player aims, and throws a grenade from
 * the same point on release. Preview and throw both get their impulse from GetThrowForce, so they
 * agree for the same finger position. Two sets of dots are created once and reused: one for the
 * preview, the other handed to each thrown grenade for its trail. The active flag of the preview's
 * holder doubles as the sign that an aim is going on.
 */
#include "gameplay/player/CharacterShootingArc.h"

#include "engine/physics/Physics.h"
#include "frame/core/GameActions.h"
#include "gameplay/player/InputController.h"
#include "gameplay/shots/GrenadeBehaviour.h"

namespace gridlash {
namespace {

constexpr float trajectorySimulationTime = 1;
constexpr float trajectorySimulationDelta = 0.05f;
// Gives 20 dots, one for each 0.05 seconds of a flight of one second.
constexpr int dotCount = static_cast<int>(trajectorySimulationTime / trajectorySimulationDelta);
constexpr float firstPointScale = 0.6f;
constexpr float lastPointScale = 0.4f;
constexpr float trailDotScale = 0.8f;

}  // namespace

void CharacterShootingArc::Describe(Type<CharacterShootingArc>& type) {
    type.Needs<InputController>();
    type.Required("ballRenderer", &CharacterShootingArc::ballRenderer);
    type.Required("skeletonAnimation", &CharacterShootingArc::skeletonAnimation);
    type.Required("grenadePrefab", &CharacterShootingArc::grenadePrefab);
    type.Required("shootingPoint", &CharacterShootingArc::shootingPoint);
    type.Field("maxAimVectorLength", &CharacterShootingArc::maxAimVectorLength);
    type.Field("throwForceMultiplier", &CharacterShootingArc::throwForceMultiplier);
    type.Field("throwPointOffset", &CharacterShootingArc::throwPointOffset);
    type.Required("trajectoryPointPrefab", &CharacterShootingArc::trajectoryPointPrefab);
    type.Required("trajectoryPointsHolder", &CharacterShootingArc::trajectoryPointsHolder);
    type.Field("trajectoryClonedPointsHolder", &CharacterShootingArc::trajectoryClonedPointsHolder);
    type.State("grenadeMass", &CharacterShootingArc::grenadeMass);
}

void CharacterShootingArc::OnCreate() {
    InputController& input = Require<InputController>();
    input.AimBegin.Add({this, &CharacterShootingArc::OnAimBegin});
    input.AimUpdate.Add({this, &CharacterShootingArc::OnAimUpdate});
    input.AimEnd.Add({this, &CharacterShootingArc::OnAimEnd});
    input.AimCancel.Add({this, &CharacterShootingArc::StopAiming});

    CreateDots();
    trajectoryPointsHolder->SetActive(false);
    // Read from the prefab because the preview needs the mass before any grenade has been created.
    grenadeMass = grenadePrefab.Peek<float>("Rigidbody.mass");
}

void CharacterShootingArc::OnStart() {
    skeletonAnimation->Event.Add({this, &CharacterShootingArc::OnAnimationEvent});
}

void CharacterShootingArc::CreateDots() {
    for (int index = 0; index < dotCount; ++index) {
        // The fraction stops at 19/20, so the dots shrink from 0.6 for the first to 0.41 for the
        // last.
        const Vec2 scale(Lerp(firstPointScale, lastPointScale, static_cast<float>(index) / dotCount));
        points.emplace_back(
            &trajectoryPointPrefab.Create({.parent = trajectoryPointsHolder, .scale = scale}));

        Object& trailDot = trajectoryPointPrefab.Create(
            {.parent = trajectoryClonedPointsHolder, .scale = scale * trailDotScale});
        trailDot.SetActive(false);
        clonedPoints.emplace_back(&trailDot);
    }
}

void CharacterShootingArc::OnAimBegin(Vec2 point) {
    OnAimUpdate(point);
}

void CharacterShootingArc::OnAimUpdate(Vec2 point) {
    trajectoryPointsHolder->SetActive(true);
    CalculateTrajectory(shootingPoint->Position(), GetThrowForce(point));
}

void CharacterShootingArc::OnAimEnd(Vec2 point) {
    StopAiming();
    // Clears the marks of the last throw before the same dots go to the new grenade.
    for (const Handle<Object>& dot : clonedPoints) dot->SetActive(false);

    const Vec2 force = GetThrowForce(point);
    auto& grenade =
        grenadePrefab.Create<GrenadeBehaviour>({.position = shootingPoint->Position(), .rotation = 0});
    // Listeners get the grenade before Shoot gives it its force.
    GameActions::OnPlayerShoot.Rise(grenade.Owner());
    grenade.Shoot(force);
    grenade.SetTrajectoryTrail(clonedPoints, trajectorySimulationDelta);
}

void CharacterShootingArc::StopAiming() {
    trajectoryPointsHolder->SetActive(false);
    // The grenade in the hand goes as well; the next ball_hold event during an aim shows it again.
    ballRenderer->Owner().SetActive(false);
}

Vec2 CharacterShootingArc::GetThrowForce(Vec2 point) const {
    const Vec2 aim = point + Vec2(0, throwPointOffset) - shootingPoint->Position();
    // The length is capped before it is scaled, so a longer drag adds no force. With the default
    // values an aim of length 4 gives 4 / 8 * 18 = 9, and both 8 and 20 give 18.
    // maxAimVectorLength must not be zero.
    return ClampLength(aim, maxAimVectorLength) / maxAimVectorLength * throwForceMultiplier;
}

void CharacterShootingArc::CalculateTrajectory(Vec2 origin, Vec2 throwForce) {
    // An impulse divided by the mass is the speed gained from rest: 18 on a mass of 2 gives 9.
    const Vec2 velocity = throwForce / grenadeMass;
    const Vec2 gravity(0, Physics::Gravity().y);
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Counting from index + 1 puts the first dot 0.05 seconds ahead of the shooting point
        // instead of on it, and the last one at a full second.
        const float time = trajectorySimulationDelta * static_cast<float>(index + 1);
        // Motion under constant acceleration. With an upward speed of 9 and a gravity of -10, the
        // dot for 0.5 seconds lies 4.5 - 1.25 = 3.25 above the origin.
        points[index]->SetPosition(origin + velocity * time + gravity * (time * time / 2));
    }
}

void CharacterShootingArc::OnAnimationEvent(const std::string&, const ClipEvent& event) {
    // After a quick tap the grenade has already left the hand.
    const bool aiming = trajectoryPointsHolder->IsActiveSelf();
    if (event.name == "ball_hold" && aiming) ballRenderer->Owner().SetActive(true);
}

}  // namespace gridlash
