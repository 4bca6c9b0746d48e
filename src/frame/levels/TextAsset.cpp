#include "frame/levels/TextAsset.h"

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/IniFile.h"
#include "platform/Device.h"

namespace gridlash {

namespace {

/// Far beyond any text or number of ours: more would be a slip, and a costly one to letter.
constexpr std::size_t longestValue = 64 * 1024;

std::string ReadText(const std::string& resourcePath) {
    const std::filesystem::path replacement =
        Device::DataFolder() / std::filesystem::path(resourcePath).filename();
    if (std::error_code ignored; std::filesystem::is_regular_file(replacement, ignored)) {
        return Files::Read(replacement).value_or("");
    }
    return Resources::ReadIfPresent(resourcePath, ".ini").value_or("");
}

}  // namespace

std::string ReadTextAsset(const std::string& resourcePath) {
    std::string text = ReadText(resourcePath);
    Within(resourcePath + ".ini", [&] { IniFile(text).CheckValueLengths(longestValue); });
    return text;
}

}  // namespace gridlash
