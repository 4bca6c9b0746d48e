/*
 * Sends web requests and passes each outcome to the receiver that asked. Both public methods start
 * a routine that waits for the request, packs address, success and reply into a response, and
 * calls the receiver. A failed request arrives by the same call, so receivers must check the
 * result before using the data; nothing is retried here.
 */
#include "services/http/HttpRequester.h"

#include "services/http/JsonPost.h"

namespace gridlash {
namespace {

template <class Response>
Response CreateResponseFromWebRequest(const WebRequest& web) {
    // The inner braces fill the part common to both kinds of response, and the reply follows.
    return {{web.GetAddress(), web.Succeeded()}, web.Reply()};
}

}  // namespace

void HttpRequester::SendPostGetJsonRequest(Handle<IHttpJsonReceiver> sender, const std::string& url,
                                           const std::string& data, int timeout) {
    StartRoutine(SendPostJsonRequestEnumerator(url, data, std::move(sender), timeout));
}

// Parameters are taken by value because the routine outlives the call that started it, and
// references to the caller's strings could dangle during the wait.
Routine HttpRequester::SendPostJsonRequestEnumerator(std::string url, std::string data,
                                                     Handle<IHttpJsonReceiver> sender, int timeout) {
    WebRequest web = CreateJsonPost(url, data, timeout);
    co_await web.Send();
    SendReceivedJsonMessage(sender, CreateResponseFromWebRequest<HttpJsonResponse>(web));
}

void HttpRequester::SendGetRawBytesRequest(Handle<IHttpRawBytesReceiver> sender, const std::string& url,
                                           int timeout) {
    StartRoutine(SendRawBytesRequestEnumerator(std::move(sender), url, timeout));
}

Routine HttpRequester::SendRawBytesRequestEnumerator(Handle<IHttpRawBytesReceiver> sender, std::string url,
                                                     int timeout) {
    WebRequest web = WebRequest::Get(url, timeout);
    co_await web.Send();
    HttpRawBytesResponse response = CreateResponseFromWebRequest<HttpRawBytesResponse>(web);
    response.tooLong = web.WasTooLong();
    SendReceivedRawBytesMessage(sender, response);
}

void HttpRequester::SendReceivedJsonMessage(IHttpJsonReceiver* receiver, const HttpJsonResponse& response) {
    // The receiver may have been destroyed during the wait; its handle then yields null and the
    // reply is dropped.
    if (receiver) receiver->OnHttpJsonMessageReceived(response);
}

void HttpRequester::SendReceivedRawBytesMessage(IHttpRawBytesReceiver* receiver,
                                                const HttpRawBytesResponse& response) {
    if (receiver) receiver->OnHttpRawBytesMessageReceived(response);
}

}  // namespace gridlash
