/*
 * Declares a requester whose public calls each start a routine and report through the receiver
 * named in the request. Building requests and answers needs no instance, so those helpers are
 * static.
 */
#pragma once

#include <exception>
#include <string>

#include "engine/net/WebRequest.h"
#include "frame/core/Singleton.h"
#include "services/http/LittleRequest.h"

namespace gridlash {
inline namespace LittleRequester {

/// Posts texts and downloads pictures, once each: what to do about a failure is up to the receiver.
class LittleHttpNetworkRequester : public Singleton<LittleHttpNetworkRequester> {
public:
    void SendRequest(const LittleRequest& request);
    Routine SendRequestEnumerator(LittleRequest request);

    void DownloadSprite(const LittleRequest& request);
    Routine DownloadSpriteEnumerator(LittleRequest request);

    // Takes any value the logger can format. If that throws a std::exception, a fixed line without
    // a placeholder goes out instead, so the exception does not reach the caller.
    static void ServerLog(const auto& toShow) {
        try {
            Log::Info("LittleServerRequester: {}", toShow);
        } catch (const std::exception&) {
            Log::Info("LittleServerRequester: Unnow error occurred");
        }
    }

private:
    static WebRequest CreateWebRequest(const std::string& url, const std::string& data);
    static LittleResponse CreateResponseFromWebRequest(const WebRequest& web);
    static LittleResponse CreateSpriteDownloadResponse(const LittleRequest& request,
                                                       const Texture& resultTexture);
    static void SendReceivedMessage(ILittleReceiver* receiver, const LittleResponse& response);
};

}  // namespace LittleRequester
}  // namespace gridlash
