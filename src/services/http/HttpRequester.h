/*
 * Declares the transport for JSON posts and raw byte downloads, with the answers it gives and the
 * interfaces that take them. A caller passes a receiver as a Handle along with the address and the
 * time-out. The Send methods return nothing, so an answer comes back only as a struct through the
 * receiver's callback. Both kinds of answer carry `address` and `result`, which lets a receiver
 * with several requests out tell them apart.
 */
#pragma once

#include <string>

#include "engine/net/WebRequest.h"
#include "services/http/FindOrCreate.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

struct HttpResponse {
    std::string address;
    bool result = false;
};

struct HttpJsonResponse : HttpResponse {
    std::string data;
};

struct HttpRawBytesResponse : HttpResponse {
    std::string data;
    /// The file was over the size limit, which asking again will not change.
    bool tooLong = false;
};

class IHttpJsonReceiver {
public:
    virtual void OnHttpJsonMessageReceived(const HttpJsonResponse& response) = 0;

protected:
    // Protected and not virtual, so nobody can delete a receiver through this interface: its
    // lifetime stays with the class that implements it.
    ~IHttpJsonReceiver() = default;
};

class IHttpRawBytesReceiver {
public:
    virtual void OnHttpRawBytesMessageReceived(const HttpRawBytesResponse& response) = 0;

protected:
    ~IHttpRawBytesReceiver() = default;
};

/// The transport of the house adverts: one attempt a call, with time-outs in seconds.
class HttpRequester : public FindOrCreate<HttpRequester> {
public:
    void SendPostGetJsonRequest(Handle<IHttpJsonReceiver> sender, const std::string& url,
                                const std::string& data, int timeout);
    // Takes its strings by value, unlike the call above, because a suspended routine can outlive
    // the caller's strings. `url` and `data` have the same type, so swapping them would still
    // compile.
    Routine SendPostJsonRequestEnumerator(std::string url, std::string data, Handle<IHttpJsonReceiver> sender,
                                          int timeout);

    void SendGetRawBytesRequest(Handle<IHttpRawBytesReceiver> sender, const std::string& url, int timeout);
    Routine SendRawBytesRequestEnumerator(Handle<IHttpRawBytesReceiver> sender, std::string url, int timeout);

private:
    static void SendReceivedJsonMessage(IHttpJsonReceiver* receiver, const HttpJsonResponse& response);
    static void SendReceivedRawBytesMessage(IHttpRawBytesReceiver* receiver,
                                            const HttpRawBytesResponse& response);
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
