#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Saves what is at an address, looking once a second of the given clock whether it is there yet.
/// A failure is logged and leaves `saved` false.
template <class Clock>
Routine DemoDownload(std::string address, std::filesystem::path file, bool& saved) {
    constexpr int timeout = 60;
    WebRequest web = WebRequest::Get(address, timeout);
    web.Start();
    while (!web.IsDone()) co_await Clock(1);

    if (!web.Succeeded()) Log::Warning("\"{}\" was not downloaded: {}", address, web.Error());
    saved = web.Succeeded() && Files::Write(file, web.Reply());
}

}  // namespace OrvendelAdsManager
}  // namespace gridlash
