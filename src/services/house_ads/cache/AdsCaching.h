#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/house_ads/HouseAdDTO.h"
#include "services/house_ads/cache/AdsCachingStatus.h"
#include "services/house_ads/service/Protocol.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Keeps one advert for each placement on the disk. A new one waits in "tmp/" and moves to "uncompressed/"
/// when it is asked for, so a download never touches the files of an advert that is on the screen.
class AdsCaching {
public:
    AdsCaching(int appId, std::string language) { Initialize(appId, std::move(language)); }
    void Initialize(int newAppId, std::string newLanguage);

    void CacheAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& response, std::string_view data,
                 std::string_view optionalData);
    bool IsAdCached(int placementId);
    std::optional<HouseAdDTO> GetCachedAd(int placementId);
    void DeletePlacement(int placementId) const;

    /// The last segment of the address without its extension, if it has one.
    static std::string ParseAdNameFromUrl(std::string_view url);

    /// All of these end in "/".
    std::string GetLocalizedAppPath() const;
    std::string GetPlacementPath(int placementId) const;
    std::string GetTmpPath(int placementId) const { return GetPlacementPath(placementId) + "tmp/"; }
    std::string GetUncompressedPath(int placementId) const {
        return GetPlacementPath(placementId) + "uncompressed/";
    }

    int GetAppId() const { return appId; }
    const std::string& GetLanguage() const { return language; }

private:
    AdsCachingStatus& BindStatus(int placementId);

    /// Whether the media that the status speaks of is there; if not, the status is put right.
    bool ConfirmAdvert(int placementId);
    bool MoveTmpToUncompressed(int placementId) const;

    int appId = 0;
    std::string language;
    /// Of the placement that was touched last.
    std::optional<AdsCachingStatus> cachingStatus;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
