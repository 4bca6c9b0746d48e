/*
 * Flies its object in a straight line to the world position of the coin counter, worked out once
 * at creation, then stops the particles and removes the object shortly after.
 */
#include "screens/currency/CoinTrail.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "screens/currency/CoinsCounter.h"

namespace gridlash {
namespace {

constexpr float largestTurn = 45;
constexpr float speedSpread = 0.2f;
constexpr float secondsToFade = 0.3f;

}  // namespace

void CoinTrail::Describe(Type<CoinTrail>& type) {
    type.Field("maxDistanceDelta", &CoinTrail::maxDistanceDelta);
    type.State("destination", &CoinTrail::destination);
    type.State("stopMovment", &CoinTrail::stopMovment);
}

void CoinTrail::OnCreate() {
    TrailParticles = Owner().GetInChildren<ParticleSystem>();
    if (const CoinsCounter* counter = Scene::Find<CoinsCounter>()) CounterTransform = &counter->Owner();
    const Camera* camera = Camera::Main();
    // Without a counter or a main camera the trail is already at its destination, so it ends on
    // its first frame.
    destination =
        CounterTransform && camera ? camera->ScreenToWorld(CounterTransform->Position()) : Owner().Position();

    Owner().Rotate(Random().Range(-largestTurn, largestTurn));
    maxDistanceDelta += Random().Range(-speedSpread, speedSpread);
}

void CoinTrail::OnFrame() {
    if (stopMovment) return;
    const Vec2 way = destination - Owner().Position();
    Owner().SetPosition(Owner().Position() + ClampLength(way, maxDistanceDelta));
    // The distance was measured before the move, so a trail within one step has just landed
    // exactly: from 1.2 units away at 0.5 a frame, the steps are 0.5, 0.5 and 0.2.
    if (glm::length(way) > maxDistanceDelta) return;

    stopMovment = true;
    TrailParticles->Stop();
    Owner().DestroyAfter(secondsToFade);
}

}  // namespace gridlash
