/*
 * Fits the picture and the particles of a force field to a height. SetSize prepares everything for
 * the full height, and UpdateSize changes only the barrier and its sliding particles, so a caller
 * that shows part of the field calls them in that order. StartParticles sets no lifetimes of its
 * own and relies on those two.
 */
#include "gameplay/mechanisms/GravityFieldAnimation.h"

#include <algorithm>
#include <cmath>

#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {
namespace {

constexpr float trailSecondsPerUnit = 0.5f;
/// Ends the sliding particles just short of the barrier's top.
constexpr float slideSecondsSpared = 0.1f;

}  // namespace

void GravityFieldAnimation::Describe(Type<GravityFieldAnimation>& type) {
    type.Required("barierSpriteRenderer", &GravityFieldAnimation::barierSpriteRenderer);
    type.Required("outline", &GravityFieldAnimation::outline);
    type.Field("energySlideParticle", &GravityFieldAnimation::energySlideParticle);
    type.Field("energyTrailParticle", &GravityFieldAnimation::energyTrailParticle);
    type.Field("size", &GravityFieldAnimation::size);
    type.Field("speed", &GravityFieldAnimation::speed);
    type.Field("min", &GravityFieldAnimation::min);
    type.Field("max", &GravityFieldAnimation::max);
    type.State("time", &GravityFieldAnimation::time);
    type.Operation("SetSize", &GravityFieldAnimation::SetSize);
    type.Operation("UpdateSize", &GravityFieldAnimation::UpdateSize);
    type.Operation("StartParticles", &GravityFieldAnimation::StartParticles);
    type.Operation("StopParticles", &GravityFieldAnimation::StopParticles);
}

void GravityFieldAnimation::SetSize(float height) {
    UpdateSize(height);
    SetDrawnHeight(*outline, height);
    energyTrailParticle->startLifetime = height * trailSecondsPerUnit;
}

void GravityFieldAnimation::UpdateSize(float height) {
    if (height == size) return;
    size = height;
    SetDrawnHeight(*barierSpriteRenderer, height);
    // At height 3 and a middle speed of 2 the climb takes 1.5 seconds and the particles live for
    // 1.4. At height 0 the difference is negative, and max turns it into 0.
    const float climbTime = height / energySlideParticle->startSpeed.Middle();
    energySlideParticle->startLifetime = std::max(climbTime - slideSecondsSpared, 0.0f);
}

void GravityFieldAnimation::StartParticles() {
    energySlideParticle->Play();
    energyTrailParticle->Play();
}

void GravityFieldAnimation::StopParticles() {
    for (ParticleSystem* particles : {energySlideParticle.Get(), energyTrailParticle.Get()}) {
        particles->Stop();
        particles->Clear();
    }
}

void GravityFieldAnimation::OnFrame() {
    // The test keeps fmod from a range of zero, which would give NaN. With a range of 0.7, a time
    // of 0.65 that gains 0.1 wraps to 0.05.
    if (max > min) time = std::fmod(time + Time::Delta() * speed, max - min);
}

}  // namespace gridlash
