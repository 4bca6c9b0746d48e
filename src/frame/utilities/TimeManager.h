#pragma once

/// Slow motion that keeps the physics smooth by shortening its step. A change of scene ends it.
namespace gridlash::TimeManager {

inline constexpr float DEFAULT_TIME_SCALE = 1;
inline constexpr float FIXED_TIME_SCALE_MULTIPLER = 0.02f;

void SetTimeScale(float scale);
void ResetTimeScale();

}  // namespace gridlash::TimeManager
