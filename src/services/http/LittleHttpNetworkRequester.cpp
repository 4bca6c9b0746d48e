/*
 * Runs each request as a routine: it builds the web request, suspends until that is over, turns
 * the outcome into a LittleResponse and hands it to the sender. Posts and picture downloads share
 * this path but differ in their time-out and in how success is judged. Nothing is kept in the
 * object between requests, so each routine works from its own copy of the request.
 */
#include "services/http/LittleHttpNetworkRequester.h"

#include "services/http/JsonPost.h"

namespace gridlash {
namespace {

constexpr int postTimeout = 5;
constexpr int pictureTimeout = 30;

}  // namespace

void LittleHttpNetworkRequester::SendRequest(const LittleRequest& request) {
    StartRoutine(SendRequestEnumerator(request));
}

Routine LittleHttpNetworkRequester::SendRequestEnumerator(LittleRequest request) {
    WebRequest web = CreateWebRequest(request.address, request.data);
    co_await web.Send();
    // The handle becomes a plain pointer only here, after the wait. A sender that went away in the
    // meantime gives null, and SendReceivedMessage then drops the answer.
    SendReceivedMessage(request.sender, CreateResponseFromWebRequest(web));
}

void LittleHttpNetworkRequester::DownloadSprite(const LittleRequest& request) {
    StartRoutine(DownloadSpriteEnumerator(request));
}

Routine LittleHttpNetworkRequester::DownloadSpriteEnumerator(LittleRequest request) {
    WebRequest web = WebRequest::Get(request.address, pictureTimeout);
    co_await web.Send();
    SendReceivedMessage(request.sender, CreateSpriteDownloadResponse(request, Texture::Decode(web.Reply())));
}

WebRequest LittleHttpNetworkRequester::CreateWebRequest(const std::string& url, const std::string& data) {
    return CreateJsonPost(url, data, postTimeout);
}

LittleResponse LittleHttpNetworkRequester::CreateResponseFromWebRequest(const WebRequest& web) {
    return {.address = web.GetAddress(), .data = web.Reply(), .result = web.Succeeded()};
}

// Success here means that the reply decoded into a picture. A transfer that worked but brought
// something else gives an empty Sprite and a false `result`.
LittleResponse LittleHttpNetworkRequester::CreateSpriteDownloadResponse(const LittleRequest& request,
                                                                        const Texture& resultTexture) {
    return {.address = request.address,
            .sprite = resultTexture ? Sprite(resultTexture) : Sprite(),
            .result = static_cast<bool>(resultTexture),
            .requestType = LittleRequestType::SpriteDownloadRequest};
}

void LittleHttpNetworkRequester::SendReceivedMessage(ILittleReceiver* receiver,
                                                     const LittleResponse& response) {
    if (receiver) receiver->OnMessageReceived(response);
}

}  // namespace gridlash
