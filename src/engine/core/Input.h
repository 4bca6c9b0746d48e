#pragma once

#include "engine/core/Math.h"

/// The finger and the keys, as they stand in this frame. Positions are in screen pixels, y up.
namespace gridlash::Input {

enum class Key { Back, R };

Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();

/// Notches turned in this frame, positive away from the player.
float Wheel();
bool KeyWentDown(Key key);

/// Gives the press that began in this frame to the UI, up to and including its release.
void ClaimPress();

/// The edges of presses that the UI has not claimed: what the level reacts to.
bool LevelPressBegan();
bool LevelPressEnded();

/// What the platform reports; it takes effect in the next frame. A press and its release never share
/// a frame, so that even the quickest click is seen as both.
void ReportMove(Vec2 position);
void ReportButton(bool down);
void ReportWheel(float notches);
void ReportKey(Key key);

/// Called by the engine.
void BeginFrame();

}  // namespace gridlash::Input
