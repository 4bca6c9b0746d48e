#pragma once

#include <string>

#include "engine/net/WebRequest.h"

namespace gridlash {

/// The servers expect a body in every POST: no data is sent as one zero byte.
inline std::string CreateBodyData(const std::string& data) {
    return data.empty() ? std::string(1, '\0') : data;
}

inline WebRequest CreateJsonPost(const std::string& url, const std::string& data, int timeout) {
    return WebRequest::Post(url, CreateBodyData(data), "application/json", timeout);
}

}  // namespace gridlash
