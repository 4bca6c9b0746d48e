#pragma once

namespace gridlash {

/// What the advert service's configuration needs to know of the device.
class IPlatformUtilities {
public:
    virtual ~IPlatformUtilities() = default;
    virtual bool IsLocationPermissionGranted() const = 0;
};

/// Asks Android.
class AndroidUtilities : public IPlatformUtilities {
public:
    /// Before this level, permissions were granted with the installation.
    static constexpr int RUNTIME_PERMISSIONS_MIN_SDK_LEVEL = 23;

    struct AndroidPermissions {
        static constexpr auto LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    };

    bool IsLocationPermissionGranted() const override;
};

/// For a platform that has no location.
class NullPlatformUtilities : public IPlatformUtilities {
public:
    bool IsLocationPermissionGranted() const override { return false; }
};

namespace PlatformUtilities {

bool IsLocationPermissionGranted();

}  // namespace PlatformUtilities

}  // namespace gridlash
