#include "frame/levels/TextAsset.h"

#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "platform/Device.h"

namespace gridlash {

std::string ReadTextAsset(const std::string& resourcePath) {
    const std::filesystem::path replacement =
        Device::DataFolder() / std::filesystem::path(resourcePath).filename();
    if (std::error_code ignored; std::filesystem::is_regular_file(replacement, ignored)) {
        return Files::Read(replacement).value_or("");
    }
    return Resources::ReadIfPresent(resourcePath, ".ini").value_or("");
}

}  // namespace gridlash
