#pragma once

#include "engine/core/Math.h"

/// The part of the window that the game fills, in pixels from its bottom left corner.
namespace gridlash::Screen {

Vec2 Size();

/// Width over height.
float Aspect();

/// What a notch leaves of the screen.
Rect SafeArea();

/// Set by the platform.
void Resize(Vec2 size);
void SetNotch(float height);

}  // namespace gridlash::Screen
