#pragma once

#include "services/house_ads/service/HouseAdRequest.h"
#include "services/http/GenericDownloader.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Fetches which placements are switched on.
class DownloadAllPlacements : public GenericDownloaderJson<BasicRequestDTO, GetAllPlacementsResponse> {};

using ReceivePlacementsEvent = ReceiveGenericDownloaderEvent<BasicRequestDTO, GetAllPlacementsResponse>;

/// Keeps the running advert requests, so that one question is never asked twice at a time.
class HouseAdsHttpManager : public FindOrCreate<HouseAdsHttpManager> {
public:
    static void Describe(Type<HouseAdsHttpManager>& type);

    void SendRequestForPlacement(const std::string& http, int appId, const std::string& language,
                                 int placementId, std::uint64_t showId, PlatformType platform,
                                 const ReceiveWebResponseEvent& receiveWebResponseEvent);

    /// The platform makes no difference.
    HouseAdRequest* IsRequestExists(const std::string& http, int appId, const std::string& language,
                                    int placementId, std::uint64_t showId, PlatformType platform,
                                    const ReceiveWebResponseEvent& receiveWebResponseEvent) const;

    void DeleteRequestForPlacement(std::uint64_t id);

    void SendGetAllPlacements(const std::string& http, int applicationId, const std::string& language,
                              PlatformType platform, const ReceivePlacementsEvent& receiveEvent);

private:
    void OnCreate() override { httpRequester = HttpRequester::instance(); }

    /// The id of the next request.
    std::uint64_t requestId = 0;
    std::vector<Handle<HouseAdRequest>> adRequests;
    DeleteRequestEvent deleteAdRequestEvent{this, &HouseAdsHttpManager::DeleteRequestForPlacement};
    Handle<HttpRequester> httpRequester;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
