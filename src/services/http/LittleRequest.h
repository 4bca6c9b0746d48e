#pragma once

#include <string>

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

namespace gridlash {
inline namespace LittleRequester {

enum class LittleRequestType { HttpRequest, SpriteDownloadRequest, GetServerTime };

struct LittleResponse {
    std::string address;
    /// The reply to a POST that succeeded.
    std::string data;
    /// The picture of a download that succeeded.
    Sprite sprite;
    bool result = false;
    LittleRequestType requestType = LittleRequestType::HttpRequest;
};

/// Whoever takes the answers of the small requester.
class ILittleReceiver {
public:
    virtual void OnMessageReceived(const LittleResponse& response) = 0;

protected:
    ~ILittleReceiver() = default;
};

struct LittleRequest {
    std::string address;
    std::string data;
    /// `{this, *this}` in a component. Without one, or once it is gone, the answer is dropped.
    Handle<ILittleReceiver> sender;
};

struct NetworkGetServerTimeResponseData {
    static void Describe(Type<NetworkGetServerTimeResponseData>& type) {
        type.Field("server_time", &NetworkGetServerTimeResponseData::server_time);
    }

    std::string server_time;
};

}  // namespace LittleRequester
}  // namespace gridlash
