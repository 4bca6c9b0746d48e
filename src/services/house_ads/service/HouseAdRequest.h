#pragma once

#include <array>
#include <optional>
#include <set>

#include "services/house_ads/service/Protocol.h"
#include "services/http/RetryingRequest.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// The question, the answer, and the bytes of the answer's two media.
using ReceiveWebResponseEvent =
    Callback<const HouseAdRequestDTO&, const HouseAdResponseDTO&, const std::string&, const std::string&>;
using DeleteRequestEvent = Callback<std::uint64_t>;

/// Asks for a placement's next advert and downloads its media. Any failure starts over with the question,
/// except media over the size limit: that advert is given up for the rest of the run.
class HouseAdRequest : public RetryingRequest, public IHttpJsonReceiver, public IHttpRawBytesReceiver {
public:
    static void Describe(Type<HouseAdRequest>& type);

    void SetRequestDataAndSend(std::string address, std::uint64_t id, ReceiveWebResponseEvent receiveEvent,
                               HouseAdRequestDTO question, DeleteRequestEvent deleteEvent);

    static std::optional<HouseAdResponseDTO> ValidateFirstResponse(const HttpJsonResponse& response);
    static bool IsAdTypeSupported(int adType);

    const ReceiveWebResponseEvent& GetReceiveWebResponseEvent() const { return receiveWebResponseEvent; }
    const HouseAdRequestDTO& GetHouseAdRequestDTO() const { return houseAdRequestDTO; }

private:
    static constexpr std::array supportedAdTypes{1, 2, 3, 4, 5, 6, 7};
    /// The addresses of media that were too long.
    static inline std::set<std::string> refusedMedia;

    void OnHttpJsonMessageReceived(const HttpJsonResponse& response) override;
    void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) override;
    void SendRequestToHttpRequester() override;
    void ResetDownloadStatus() override;
    void RaiseDeleteEvent() override { deleteRequestEvent(requestId); }
    /// Decoding a large picture or a video takes longer than a frame.
    Routine CheckThenDeliver(std::string media);
    void Deliver();

    ReceiveWebResponseEvent receiveWebResponseEvent;
    HouseAdRequestDTO houseAdRequestDTO;
    DeleteRequestEvent deleteRequestEvent;
    std::string jsonHouseAdRequestDTO;
    std::optional<HouseAdResponseDTO> recivedAdData;
    std::string urlData;
    /// Stays empty: no supported type has second media.
    std::string url2Data;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
