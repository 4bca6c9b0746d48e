#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Where the adverts and frame sprites of one application and language are kept; ends in "/".
std::string LanguageFolder(int appId, const std::string& language);

/// The picture at a file address, unsmoothed and named after it. Empty when it is missing or damaged.
Sprite LoadCachedPicture(const std::string& address);

}  // namespace OrvendelAdsManager
}  // namespace gridlash
