#pragma once

#include <string>

#include "engine/core/Color.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// The numbers of these enumerations go over the wire and into files.
enum class Placement {
    NON,
    MAIN_MENU_BANNER,
    OPTIONS_BANNER,
    FULL_SCREEN_START,
    FULL_SCREEN_BETTWEEN_LEVELS
};

enum class AdType {
    Banner = 1,
    InterstitialPortrait,
    InterstitialLandscape,
    FullScreenPortraitVideo,
    FullScreenLandscapeVideo,
    WindowedPortraitVideo,
    WindowedLandscapeVideo,
    VideoAndGame,
};

/// A cached advert, ready to be shown.
struct HouseAdDTO {
    static constexpr auto pictureFile = "sprite.png";
    static constexpr auto videoFile = "video.mp4";

    AdType adType{};
    /// The file address of the folder with its media, ending in "/".
    std::string path;
    /// Where a press leads.
    std::string adURL;
    Color adButtonColor;
    std::string adButtonText;
    std::string adName;
    int placementId = 0;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
