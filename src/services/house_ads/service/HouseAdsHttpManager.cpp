/*
 * Creates the advert and placement-list requests and numbers them from one shared counter. Running
 * advert requests are kept in adRequests, where a repeated question is found again, until their
 * delete event reports their id back.
 */
#include "services/house_ads/service/HouseAdsHttpManager.h"

namespace gridlash {

void HouseAdsHttpManager::Describe(Type<HouseAdsHttpManager>& type) {
    type.State("requestId", &HouseAdsHttpManager::requestId);
}

void HouseAdsHttpManager::SendRequestForPlacement(const std::string& http, int appId,
                                                  const std::string& language, int placementId,
                                                  std::uint64_t showId, PlatformType platform,
                                                  const ReceiveWebResponseEvent& receiveWebResponseEvent) {
    // A repeated question starts nothing new; it only resets the waiting time of the request
    // already running.
    if (HouseAdRequest* live =
            IsRequestExists(http, appId, language, placementId, showId, platform, receiveWebResponseEvent)) {
        return live->ResetWaitTime();
    }
    auto& request = CreateRequest<HouseAdRequest>(*this, "HouseAdsRequest_", requestId);
    request.SetRequestDataAndSend(http, requestId, receiveWebResponseEvent,
                                  {{appId, language, platform}, placementId, showId}, deleteAdRequestEvent);
    adRequests.emplace_back(&request);
    // Raised last, because the object's name, the request and its later delete event must all
    // carry the same id.
    ++requestId;
}

HouseAdRequest* HouseAdsHttpManager::IsRequestExists(
    const std::string& http, int appId, const std::string& language, int placementId, std::uint64_t showId,
    PlatformType /*platform*/, const ReceiveWebResponseEvent& receiveWebResponseEvent) const {
    // The view count is part of the question, so count 5 is a new request even while count 4 is
    // still running. The receiver is compared too, since a request holds a single callback and a
    // second receiver would otherwise never be called.
    return FindRequest(adRequests, [&](const HouseAdRequest& request) {
        const HouseAdRequestDTO& question = request.GetHouseAdRequestDTO();
        return request.GetHttp() == http && question.IsFor(appId, language) &&
               question.placement == placementId && question.views == showId &&
               request.GetReceiveWebResponseEvent() == receiveWebResponseEvent;
    });
}

void HouseAdsHttpManager::DeleteRequestForPlacement(std::uint64_t id) {
    ForgetRequest(adRequests, id);
}

void HouseAdsHttpManager::SendGetAllPlacements(const std::string& http, int applicationId,
                                               const std::string& language, PlatformType platform,
                                               const ReceivePlacementsEvent& receiveEvent) {
    // Not added to adRequests, so two calls make two downloads.
    CreateRequest<DownloadAllPlacements>(*this, "HouseAdsRequest_GetAllPlacements_", requestId)
        .SetRequestDataAndSend(http, requestId, {applicationId, language, platform}, receiveEvent, {}, {});
    ++requestId;
}

}  // namespace gridlash
