/*
 * Builds the one cloud service on the first call to Cloud() and returns the same object from then
 * on. The "cloud" setting is read only while it is built, so a later change has no effect, and
 * Device::Start must come first because a local account lies in the data folder.
 */
#include "platform/CloudGameService.h"

#include "engine/core/Error.h"
#include "platform/Device.h"
#include "platform/LocalCloudGameService.h"
#include "platform/Settings.h"

namespace gridlash {

namespace {

std::optional<std::filesystem::path> ConfiguredAccountFile() {
    const auto form = Settings::Get("cloud");
    if (form == "none") return std::nullopt;
    if (form == "local") return Device::DataFolder() / "cloud.json";
    // Throwing here leaves the static in Cloud() unbuilt, so the next call reads the setting
    // again.
    throw ContentError("setting \"cloud\": expected none or local, found \"{}\"", form);
}

}  // namespace

CloudGameService& Cloud() {
    static LocalCloudGameService service(ConfiguredAccountFile());
    return service;
}

}  // namespace gridlash
