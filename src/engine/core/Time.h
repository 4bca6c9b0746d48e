#pragma once

#include <cstdint>

/// The frame clock, in seconds. Game time follows the time scale; real time does not.
namespace gridlash::Time {

constexpr float defaultPhysicsStep = 0.02f;

/// Game time that this frame covers.
float Delta();
float RealDelta();

/// Since the launch.
double Now();
double RealNow();
std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);

float PhysicsStep();
void SetPhysicsStep(float seconds);

/// Begins a new frame; called by the engine.
void Advance(double realSeconds);

}  // namespace gridlash::Time
