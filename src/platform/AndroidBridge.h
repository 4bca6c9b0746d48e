#pragma once

#include <string_view>

/// What the game asks of Android itself. On the desktop the answers are settings.
namespace gridlash::AndroidBridge {

inline constexpr int permissionGranted = 0;
inline constexpr int permissionDenied = -1;

int SdkLevel();

/// Calls a method of the current activity. The desktop knows only "checkSelfPermission".
int CallActivity(std::string_view method, std::string_view argument);

}  // namespace gridlash::AndroidBridge
