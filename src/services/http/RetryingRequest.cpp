/*
 * Repeats a request with growing pauses and leaves the sending itself to the derived class. Begin
 * stores the address and id and makes the first attempt through ResetWaitTime, while
 * WaitTimeForNextTry pauses and sends again. `isSend` is the gate they share: it stays true from
 * SendRequest until WaitTimeForNextTry lowers it.
 */
#include "services/http/RetryingRequest.h"

#include <algorithm>

namespace gridlash {

void RetryingRequest::Describe(Type<RetryingRequest>& type) {
    type.Field("timeoutRequest", &RetryingRequest::timeoutRequest);
    type.Field("minWaitTimeForNextTry", &RetryingRequest::minWaitTimeForNextTry);
    type.Field("maxWaitForNextTry", &RetryingRequest::maxWaitForNextTry);
    type.Field("increaseWaitTimeForNextTry", &RetryingRequest::increaseWaitTimeForNextTry);
    type.State("currentWaitTimeForNextTry", &RetryingRequest::currentWaitTimeForNextTry);
    type.State("http", &RetryingRequest::http);
    type.State("requestId", &RetryingRequest::requestId);
    type.State("isSend", &RetryingRequest::isSend);
    type.Operation("SendRequest", &RetryingRequest::SendRequest);
    type.Operation("ResetWaitTime", &RetryingRequest::ResetWaitTime);
}

void RetryingRequest::Begin(std::string address, std::uint64_t id) {
    http = std::move(address);
    requestId = id;
    httpRequester = HttpRequester::instance();
    // Must be lowered before ResetWaitTime, which would otherwise return early without a first
    // attempt.
    isSend = false;
    ResetWaitTime();
}

void RetryingRequest::SendRequest() {
    if (isSend) return;
    isSend = true;
    SendRequestToHttpRequester();
}

void RetryingRequest::ResetWaitTime() {
    // Done even while an attempt is in flight, so that the pause after it is the shortest one.
    currentWaitTimeForNextTry = minWaitTimeForNextTry;
    if (isSend) return;
    StopAllRoutines();
    ResetDownloadStatus();
    SendRequest();
}

Routine RetryingRequest::WaitTimeForNextTry() {
    ResetDownloadStatus();
    isSend = false;
    co_await RealSeconds(currentWaitTimeForNextTry);
    // With the default values the pauses are 2, 7, 12 and so on up to 3597, then 3600 from there
    // on.
    currentWaitTimeForNextTry =
        std::min(maxWaitForNextTry, currentWaitTimeForNextTry + increaseWaitTimeForNextTry);
    SendRequest();
}

void RetryingRequest::DestroyThisObject(std::string_view /*reason*/) {
    RaiseDeleteEvent();
    Owner().Destroy();
}

}  // namespace gridlash
