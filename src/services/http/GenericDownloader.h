#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "engine/core/TryParseRecord.h"
#include "services/http/RetryingRequest.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

struct OutputBytesDTO {
    std::string bytes;
};

/// The input of a downloader that needs none.
struct DummyInputDTO {
    static void Describe(Type<DummyInputDTO>&) {}
};

template <class I, class O>
using ReceiveGenericDownloaderEvent = Callback<const I&, const O&>;
using DeleteGenericDownloaderEvent = Callback<std::uint64_t>;

/// Asks with an input record until a valid output record comes back, hands that over and goes.
template <class I, class O>
class GenericDownloader : public RetryingRequest {
public:
    /// Rejects an output by returning nothing.
    using Validator = std::function<std::optional<O>(const O&)>;

    template <class Closed>
    static void Describe(Type<Closed>& type) {
        type.template Extends<RetryingRequest>();
        type.State("jsonInputDTO", &GenericDownloader::jsonInputDTO);
    }

    /// The events and the validator may be empty.
    void SetRequestDataAndSend(std::string address, std::uint64_t id, I input,
                               ReceiveGenericDownloaderEvent<I, O> receiveEvent,
                               DeleteGenericDownloaderEvent deleteEvent,
                               Validator validateOutputDTOObjectMethod) {
        receiveGenericDownloaderEvent = std::move(receiveEvent);
        deleteGenericDownloaderEvent = std::move(deleteEvent);
        validateOutputObjectMethod = std::move(validateOutputDTOObjectMethod);
        inputDTO = std::move(input);
        jsonInputDTO = ToJson(inputDTO).Dump();
        Begin(std::move(address), id);
    }

    const I& GetInputDTO() const { return inputDTO; }

protected:
    /// `response` is of the kind that the subclass asked the transport for.
    virtual std::optional<O> ValidateResponse(const HttpResponse& response) const = 0;

    void OnHttpMessageReceived(const HttpResponse& response) {
        outputDTO = ValidateResponse(response);
        if (!outputDTO) {
            StartRoutine(WaitTimeForNextTry());
            return;
        }
        receiveGenericDownloaderEvent(inputDTO, *outputDTO);
        DestroyThisObject("delivered");
    }

    std::optional<O> IfValid(std::optional<O> output) const {
        if (output && validateOutputObjectMethod && !validateOutputObjectMethod(*output)) return std::nullopt;
        return output;
    }

    std::string jsonInputDTO;

private:
    void ResetDownloadStatus() override { outputDTO.reset(); }
    void RaiseDeleteEvent() override { deleteGenericDownloaderEvent(requestId); }

    ReceiveGenericDownloaderEvent<I, O> receiveGenericDownloaderEvent;
    DeleteGenericDownloaderEvent deleteGenericDownloaderEvent;
    I inputDTO;
    std::optional<O> outputDTO;
    Validator validateOutputObjectMethod;
};

/// Posts the input as JSON and reads the reply as JSON.
template <class I, class O>
class GenericDownloaderJson : public GenericDownloader<I, O>, public IHttpJsonReceiver {
    std::optional<O> ValidateResponse(const HttpResponse& response) const override {
        if (!response.result) return std::nullopt;
        return this->IfValid(TryParseRecord<O>(static_cast<const HttpJsonResponse&>(response).data));
    }

    void SendRequestToHttpRequester() override {
        this->httpRequester->SendPostGetJsonRequest({this, *this}, this->http, this->jsonInputDTO,
                                                    this->timeoutRequest);
    }

    void OnHttpJsonMessageReceived(const HttpJsonResponse& response) override {
        this->OnHttpMessageReceived(response);
    }
};

/// Fetches a file that is not empty; the input only tells the owner which one it was.
template <class I, std::derived_from<OutputBytesDTO> O>
class GenericDownloaderBytes : public GenericDownloader<I, O>, public IHttpRawBytesReceiver {
    std::optional<O> ValidateResponse(const HttpResponse& response) const override {
        O output;
        output.bytes = static_cast<const HttpRawBytesResponse&>(response).data;
        if (!response.result || output.bytes.empty()) return std::nullopt;
        return this->IfValid(std::move(output));
    }

    void SendRequestToHttpRequester() override {
        this->httpRequester->SendGetRawBytesRequest({this, *this}, this->http, this->timeoutRequest);
    }

    void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) override {
        this->OnHttpMessageReceived(response);
    }
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
