#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// 0 stands for any other platform.
enum class PlatformType { Android = 1, IOS };

/// Who is asking; the start of every question to the advert server.
struct BasicRequestDTO {
    static void Describe(Type<BasicRequestDTO>& type);

    bool IsFor(int appId, const std::string& code) const {
        return applicationId == appId && language == code;
    }

    int applicationId = 0;
    std::string language;
    PlatformType platform{};
};

struct HouseAdRequestDTO : BasicRequestDTO {
    static void Describe(Type<HouseAdRequestDTO>& type);

    int placement = 0;
    /// How many answers the placement has had.
    std::uint64_t views = 0;
};

struct HouseAdResponseDTO {
    static void Describe(Type<HouseAdResponseDTO>& type);

    bool SaysNoAdvert() const { return adId == -1; }

    std::int64_t adId = 0;
    int adType = 0;
    /// The picture or video.
    std::string url;
    std::string clickUrl;
    std::string buttonText;
    std::string buttonColor;
    /// The second half of a `VideoAndGame`.
    std::string url2;
    std::string clickUrl2;
};

struct PlacementInfo {
    static void Describe(Type<PlacementInfo>& type);

    bool state = false;
    int placement = 0;
};

struct GetAllPlacementsResponse {
    static void Describe(Type<GetAllPlacementsResponse>& type);

    std::vector<PlacementInfo> placements;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
