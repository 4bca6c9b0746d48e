/*
 * Runs one advert request from question to delivery. The question is posted as JSON, the answer is
 * validated, its media is fetched as raw bytes and test-decoded in a task, and only then does the
 * receiver get both. Failed transfers, invalid answers and unusable media go to
 * WaitTimeForNextTry, while refused or unsupported adverts end the request without calling the
 * receiver.
 */
#include "services/house_ads/service/HouseAdRequest.h"

#include <algorithm>

#include "engine/core/Tasks.h"
#include "engine/core/TryParseRecord.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "services/house_ads/HouseAdDTO.h"

namespace gridlash {
namespace {

/// Decodes the whole file, as the view would: a file cut short after a sound header is no use either.
bool IsUsableMedia(int adType, std::string_view bytes) {
    // The three picture types are decoded as bitmaps; every other type is expected to be an MP4
    // video.
    switch (static_cast<AdType>(adType)) {
        case AdType::Banner:
        case AdType::InterstitialPortrait:
        case AdType::InterstitialLandscape:
            return Bitmap::Decode(bytes, Texture::defaultMaxSide).has_value();
        default:
            // An MP4 file opens with the box that names its kind.
            constexpr std::size_t kindBox = 4;
            // The kind sits at offset 4, after the box's four size bytes, so more than 8 bytes are
            // needed. This cheap test comes first and spares other files the player's check.
            return bytes.size() > kindBox + 4 && bytes.substr(kindBox, 4) == "ftyp" &&
                   VideoPlayer::CanPlay(bytes);
    }
}

bool IsComplete(const HouseAdResponseDTO& answer) {
    const bool hasSecondHalf = !answer.url2.empty() && !answer.clickUrl2.empty();
    // Only this type needs the second pair of addresses. For the others a missing pair is no
    // fault.
    if (answer.adType == static_cast<int>(AdType::VideoAndGame) && !hasSecondHalf) return false;
    return !answer.url.empty() && !answer.clickUrl.empty() && answer.adId != 0 && answer.adType != 0;
}

}  // namespace

void HouseAdRequest::Describe(Type<HouseAdRequest>& type) {
    type.Extends<RetryingRequest>();
    type.State("houseAdRequestDTO", &HouseAdRequest::houseAdRequestDTO);
    type.State("jsonHouseAdRequestDTO", &HouseAdRequest::jsonHouseAdRequestDTO);
    type.State("recivedAdData", &HouseAdRequest::recivedAdData);
}

void HouseAdRequest::SetRequestDataAndSend(std::string address, std::uint64_t id,
                                           ReceiveWebResponseEvent receiveEvent, HouseAdRequestDTO question,
                                           DeleteRequestEvent deleteEvent) {
    receiveWebResponseEvent = std::move(receiveEvent);
    houseAdRequestDTO = std::move(question);
    deleteRequestEvent = std::move(deleteEvent);
    // Serialised once, so each retry sends the same text. It has to be ready before Begin, since
    // sending reads it.
    jsonHouseAdRequestDTO = ToJson(houseAdRequestDTO).Dump();
    Begin(std::move(address), id);
}

void HouseAdRequest::SendRequestToHttpRequester() {
    httpRequester->SendPostGetJsonRequest({this, *this}, http, jsonHouseAdRequestDTO, timeoutRequest);
}

std::optional<HouseAdResponseDTO> HouseAdRequest::ValidateFirstResponse(const HttpJsonResponse& response) {
    if (!response.result) return std::nullopt;
    const auto answer = TryParseRecord<HouseAdResponseDTO>(response.data);
    // An answer without an advert is valid as it is and skips the completeness test, which would
    // reject its empty fields.
    return answer && (answer->SaysNoAdvert() || IsComplete(*answer)) ? answer : std::nullopt;
}

bool HouseAdRequest::IsAdTypeSupported(int adType) {
    return std::ranges::count(supportedAdTypes, adType) > 0;
}

void HouseAdRequest::OnHttpJsonMessageReceived(const HttpJsonResponse& response) {
    if (!response.data.empty()) Log::Info("{}", response.data);
    recivedAdData = ValidateFirstResponse(response);
    if (!recivedAdData) {
        StartRoutine(WaitTimeForNextTry());
    } else if (recivedAdData->SaysNoAdvert()) {
        // No media has been fetched at this point, so the receiver gets empty bytes and must look
        // at the answer first.
        Deliver();
    } else if (refusedMedia.contains(recivedAdData->url)) {
        DestroyThisObject("media refused before");
    } else if (IsAdTypeSupported(recivedAdData->adType)) {
        httpRequester->SendGetRawBytesRequest({this, *this}, recivedAdData->url, timeoutRequest);
    } else {
        DestroyThisObject("unsupported type");
    }
}

void HouseAdRequest::OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) {
    // Tested before the result, so that media over the limit ends the request and does not enter
    // the retry below. The set is static: later requests answered with the same address stop
    // before downloading.
    if (response.tooLong) {
        refusedMedia.insert(recivedAdData->url);
        return DestroyThisObject("media too long");
    }
    if (!response.result) {
        StartRoutine(WaitTimeForNextTry());
        return;
    }
    StartRoutine(CheckThenDeliver(response.data));
}

Routine HouseAdRequest::CheckThenDeliver(std::string media) {
    // Shared with the task, which also copies the type and never touches this object. The bytes
    // therefore outlive the request if it is destroyed during the check.
    auto bytes = std::make_shared<std::string>(std::move(media));
    const auto check =
        Task<bool>::Start([adType = recivedAdData->adType, bytes] { return IsUsableMedia(adType, *bytes); });
    co_await Until([&check] { return check.IsDone(); });
    // A task that ended without a result counts as unusable media.
    if (const bool* usable = check.Result(); !usable || !*usable) {
        co_await WaitTimeForNextTry();
        co_return;
    }
    // Moving the bytes out is possible only now that the task has finished reading them.
    urlData = std::move(*bytes);
    Deliver();
}

void HouseAdRequest::Deliver() {
    // The receiver gets references to this object's members, so the object is destroyed only after
    // the call. Both callers make sure that an answer is present.
    receiveWebResponseEvent(houseAdRequestDTO, recivedAdData.value(), urlData, url2Data);
    DestroyThisObject("delivered");
}

// Drops the answer and the media but keeps the question and its JSON, which the next try sends
// again.
void HouseAdRequest::ResetDownloadStatus() {
    recivedAdData.reset();
    urlData.clear();
    url2Data.clear();
}

}  // namespace gridlash
