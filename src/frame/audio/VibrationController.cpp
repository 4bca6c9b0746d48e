/*
 * Passes requests on to Haptics only while the profile allows vibration, which is checked at every
 * call.
 */
#include "frame/audio/VibrationController.h"

#include "frame/profile/UserPreferences.h"

namespace gridlash::VibrationController {

void Haptic(HapticPattern pattern) {
    if (Profile().vibration) Haptics::Play(pattern);
}

void Vibrate() {
    if (Profile().vibration) Haptics::Vibrate();
}

}  // namespace gridlash::VibrationController
