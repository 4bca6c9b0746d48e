/*
 * Keeps the game's and the real clock, both moved on by Advance once per call; the other functions
 * read them or set the scale and the physics step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace gridlash::Time {
namespace {

constexpr float shortestPhysicsStep = 0.0001f;

double delta = 0;
double realDelta = 0;
double now = 0;
double realNow = 0;
std::uint64_t frameCount = 0;
float timeScale = 1;
float physicsStep = defaultPhysicsStep;

}  // namespace

float Delta() {
    return static_cast<float>(delta);
}
float RealDelta() {
    return static_cast<float>(realDelta);
}
double Now() {
    return now;
}
double RealNow() {
    return realNow;
}
std::uint64_t FrameCount() {
    return frameCount;
}
float Scale() {
    return timeScale;
}
void SetScale(float scale) {
    // Never negative, so the scale cannot turn game time back.
    timeScale = std::max(scale, 0.0f);
}
float PhysicsStep() {
    return physicsStep;
}
void SetPhysicsStep(float seconds) {
    // Keeps the step above zero.
    physicsStep = std::max(seconds, shortestPhysicsStep);
}

void Advance(double realSeconds) {
    realDelta = realSeconds;
    // Uses the scale set at this moment; a later SetScale counts from the next call on. At scale 0
    // game time stands still while real time and the frame count go on.
    delta = realSeconds * timeScale;
    now += delta;
    realNow += realDelta;
    ++frameCount;
}

}  // namespace gridlash::Time
