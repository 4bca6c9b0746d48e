#pragma once

namespace gridlash {

enum class HapticPattern { Warning, Failure, MediumImpact, HeavyImpact };

/// The device's vibration motor, or a game pad's. Where there is none, only the journal notices.
namespace Haptics {

void Play(HapticPattern pattern);

/// One plain buzz.
void Vibrate();

}  // namespace Haptics
}  // namespace gridlash
