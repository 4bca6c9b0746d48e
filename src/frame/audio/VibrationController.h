#pragma once

#include "platform/Haptics.h"

/// Haptic feedback, for players who have not switched it off.
namespace gridlash::VibrationController {

void Haptic(HapticPattern pattern);
void Vibrate();

}  // namespace gridlash::VibrationController
