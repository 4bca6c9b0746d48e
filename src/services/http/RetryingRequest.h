#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/http/HttpRequester.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// A request on an object of its own that tries again, after ever longer waits, until it gets its answer.
class RetryingRequest : public Component {
public:
    static void Describe(Type<RetryingRequest>& type);

    /// Does nothing while an attempt is in flight.
    void SendRequest();

    /// The owner asked again: the waits start over, and one that is running is cut short.
    void ResetWaitTime();

    void DestroyThisObject(std::string_view reason);

    const std::string& GetHttp() const { return http; }
    std::uint64_t GetRequestId() const { return requestId; }

protected:
    void Begin(std::string address, std::uint64_t id);
    Routine WaitTimeForNextTry();

    virtual void SendRequestToHttpRequester() = 0;
    /// Forgets what the last attempt brought.
    virtual void ResetDownloadStatus() = 0;
    virtual void RaiseDeleteEvent() = 0;

    // In seconds of real time.
    int timeoutRequest = 10;
    int minWaitTimeForNextTry = 2;
    int maxWaitForNextTry = 3600;
    int increaseWaitTimeForNextTry = 5;
    int currentWaitTimeForNextTry = 0;

    std::string http;
    std::uint64_t requestId = 0;
    bool isSend = false;
    Handle<HttpRequester> httpRequester;
};

/// Makes the object for a new request below its owner.
template <class Request>
Request& CreateRequest(const Component& owner, std::string_view prefix, std::uint64_t id) {
    return Object::Create(fmt::format("{}{}", prefix, id), &owner.Owner()).Add<Request>();
}

/// The oldest live request that `matches`.
template <class Request>
Request* FindRequest(const std::vector<Handle<Request>>& requests, const auto& matches) {
    for (Request* request : requests) {
        if (request && matches(*request)) return request;
    }
    return nullptr;
}

/// Takes out the request of that id, and those whose objects are gone.
template <class Request>
void ForgetRequest(std::vector<Handle<Request>>& requests, std::uint64_t id) {
    std::erase_if(requests,
                  [id](const Request* request) { return !request || request->GetRequestId() == id; });
}

}  // namespace OrvendelAdsManager
}  // namespace gridlash
