/*
 * Finds out whether the device lets the game use its fine location, asking Android anew on each
 * call.
 */
#include "services/adverts/PlatformUtilities.h"

#include "platform/AndroidBridge.h"

namespace gridlash {

bool AndroidUtilities::IsLocationPermissionGranted() const {
    // Level 22 answers true without asking; level 23 and above ask the activity.
    if (AndroidBridge::SdkLevel() < RUNTIME_PERMISSIONS_MIN_SDK_LEVEL) return true;
    const int answer = AndroidBridge::CallActivity("checkSelfPermission", AndroidPermissions::LOCATION);
    return answer == AndroidBridge::permissionGranted;
}

bool PlatformUtilities::IsLocationPermissionGranted() {
    // The static reference keeps the temporary object alive until the program ends.
    static const IPlatformUtilities& installed = AndroidUtilities();
    return installed.IsLocationPermissionGranted();
}

}  // namespace gridlash
