/*
 * Tells addresses apart by their scheme, whatever its case, and turns file paths into addresses
 * and back.
 */
#include "engine/net/Address.h"

#include <algorithm>
#include <cctype>

namespace gridlash::Address {
namespace {

constexpr std::string_view fileScheme = "file://";

bool HasScheme(std::string_view address, std::string_view scheme) {
    const auto lowered = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    const auto isControl = [](unsigned char letter) { return std::iscntrl(letter) != 0; };
    return address.size() > scheme.size() && std::ranges::none_of(address, isControl) &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lowered);
}

}  // namespace

bool IsWeb(std::string_view address) {
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

bool IsStoreLink(std::string_view address) {
    return HasScheme(address, "market://") || HasScheme(address, "itms-apps://");
}

std::string AsBase(std::string address) {
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}

std::string OfFile(const std::filesystem::path& path) {
    return std::string(fileScheme) + path.native();
}

std::optional<std::filesystem::path> ToFile(std::string_view address) {
    if (!HasScheme(address, fileScheme)) return std::nullopt;
    return address.substr(fileScheme.size());
}

}  // namespace gridlash::Address
