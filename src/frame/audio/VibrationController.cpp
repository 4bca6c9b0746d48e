#include "frame/audio/VibrationController.h"

#include "frame/profile/UserPreferences.h"

namespace gridlash::VibrationController {

void Haptic(HapticPattern pattern) {
    if (UserPreferences::instance()->playerData.vibration) Haptics::Play(pattern);
}

void Vibrate() {
    if (UserPreferences::instance()->playerData.vibration) Haptics::Vibrate();
}

}  // namespace gridlash::VibrationController
