/*
 * Throws water along a fixed arc and deflects the bodies it meets, with particles as its picture.
 * The arc is cut into segments once, in OnCreate, and each physics step casts along those that
 * hold water. Since water takes time to travel, each switch leaves a front in togglePoints that
 * ages as it moves outwards; ScanStream reads the fronts to tell wet stretches from dry ones. The
 * switching comes from the timer in OnFrame or from calls.
 */
#include "gameplay/mechanisms/Sprinkler.h"

#include "engine/physics/Physics.h"
#include "gameplay/mechanisms/ParticleControl.h"

namespace gridlash {

void Sprinkler::Describe(Type<Sprinkler>& type) {
    type.Required("particles", &Sprinkler::particles);
    type.Field("waterSpeed", &Sprinkler::waterSpeed);
    type.Field("lifeTime", &Sprinkler::lifeTime);
    type.Field("bulletMask", &Sprinkler::bulletMask);
    type.Field("collisionRadius", &Sprinkler::collisionRadius);
    type.Field("startDisabled", &Sprinkler::startDisabled);
    type.Field("useTurnOnOff", &Sprinkler::useTurnOnOff);
    type.Field("enabledTime", &Sprinkler::enabledTime);
    type.Field("disabledTime", &Sprinkler::disabledTime);
    type.Field("steps", &Sprinkler::steps);
    type.State("isEnabled", &Sprinkler::isEnabled);
    type.State("gravity", &Sprinkler::gravity);
    type.State("timeStep", &Sprinkler::timeStep);
    type.State("togglePoints", &Sprinkler::togglePoints);
    type.State("enabledTimer", &Sprinkler::enabledTimer);
    type.Operation("ToggleSprinkler", &Sprinkler::ToggleSprinkler);
    type.Operation("SetEnabledState", &Sprinkler::SetEnabledState);
    type.Operation("SetLifeTime", &Sprinkler::SetLifeTime);
}

void Sprinkler::ToggleSprinkler() {
    SetEnabledState(!isEnabled);
}

void Sprinkler::SetEnabledState(bool state) {
    SetFlowing(state);
    // New fronts go in at the beginning, which keeps the ages rising from the nozzle outwards as
    // ScanStream needs.
    togglePoints.insert(togglePoints.begin(), 0.0f);
}

void Sprinkler::SetLifeTime(float seconds) {
    lifeTime = seconds;
    timeStep = seconds / segmentCount;
}

void Sprinkler::OnCreate() {
    originTransform = &particles->Owner();
    detailParticles = ChildParticles(*particles);
    particles->startSpeed = waterSpeed;
    particles->startLifetime = lifeTime;
    // Sets timeStep, which the points below are spaced by.
    SetLifeTime(lifeTime);

    // The sign is turned so that a downward pull is a positive number, subtracted from the height
    // below.
    gravity = -Physics::Gravity().y * particles->gravityModifier;
    const Vec2 velocity = originTransform->Up() * waterSpeed;
    for (int index = 0; index <= segmentCount; ++index) {
        const float age = index * timeStep;
        // Offsets from the nozzle, so the arc follows it when it moves. With water rising at 10
        // and gravity 10, the point at age 1 is 10 - 5 = 5 up.
        scanPoints[index] = velocity * age - Vec2(0, gravity * age * age / 2);
    }

    if (startDisabled) {
        // Leaves no front, so the whole arc is dry; the other branch adds one at age 0, and the
        // water spreads from the nozzle.
        SetFlowing(false);
    } else {
        SetEnabledState(true);
    }
    enabledTimer = isEnabled ? enabledTime : disabledTime;
}

void Sprinkler::OnFrame() {
    if (!useTurnOnOff) return;
    enabledTimer -= Time::Delta();
    if (enabledTimer > 0) return;
    ToggleSprinkler();
    // Read after the toggle, so the time belongs to the new state.
    enabledTimer = isEnabled ? enabledTime : disabledTime;
}

void Sprinkler::OnPhysicsStep() {
    ScanStream();
    for (float& age : togglePoints) age += Time::PhysicsStep();
    // A front as old as the water's lifetime has run off the end of the arc.
    std::erase_if(togglePoints, [this](float age) { return age >= lifeTime; });
}

void Sprinkler::SetFlowing(bool flowing) {
    isEnabled = flowing;
    particles->emissionEnabled = flowing;
    if (detailParticles) detailParticles->emissionEnabled = flowing;
}

void Sprinkler::ScanStream() const {
    const Vec2 nozzle = originTransform->Position();
    // The water at the nozzle is in the present state, and each front passed on the way out flips
    // it.
    bool wet = isEnabled;
    auto front = togglePoints.begin();
    for (int segment = 1; segment <= segmentCount; ++segment) {
        // With a timeStep of 0.1 and a sprinkler turned on 0.25 s ago, the front falls in segment
        // 3: the first two are wet and the dry part begins there. At most one front is taken per
        // segment.
        if (front != togglePoints.end() && *front <= segment * timeStep) {
            ++front;
            wet = !wet;
        }
        // The first thing hit ends the scan, so it shields whatever lies further along.
        if (wet && DeflectAlong(nozzle + scanPoints[segment - 1], nozzle + scanPoints[segment])) return;
    }
}

bool Sprinkler::DeflectAlong(Vec2 start, Vec2 end) const {
    const Vec2 flow = end - start;
    const auto hit =
        Physics::CircleCast(start, collisionRadius, Normalized(flow), glm::length(flow), bulletMask);
    if (!hit) return false;

    if (Rigidbody* body = hit->collider->Get<Rigidbody>()) {
        // As long as the segment, so fast water throws harder than a mirror and slow water only brakes.
        const Vec2 normal(flow.y, -flow.x);
        // The normal is not of unit length, so the speed across the stream is multiplied by 1 - 2
        // * length squared: a segment 0.5 long halves it, one of length 1 reverses it, and one of
        // length 2 gives -7 times as much. The speed along the stream is kept.
        body->SetVelocity(glm::reflect(body->Velocity(), normal));
    }
    // Something without a body is not moved but still blocks the water.
    return true;
}

}  // namespace gridlash
