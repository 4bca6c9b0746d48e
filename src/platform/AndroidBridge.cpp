/*
 * Answers the game's Android questions from settings: the SDK level is read as a number, and a
 * permission is granted only if it equals the one named in "androidPermission".
 */
#include "platform/AndroidBridge.h"

#include <stdexcept>

#include "platform/Settings.h"

namespace gridlash {

int AndroidBridge::SdkLevel() {
    return Settings::Get<int>("androidSdkLevel");
}

int AndroidBridge::CallActivity(std::string_view method, std::string_view argument) {
    // An unknown method throws rather than returning a number, since a plain 0 would read as
    // permissionGranted.
    if (method != "checkSelfPermission") {
        throw std::invalid_argument(fmt::format("the activity has no method {}", method));
    }
    return Settings::Get("androidPermission") == argument ? permissionGranted : permissionDenied;
}

}  // namespace gridlash
