#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Telling the kinds of address apart. One with a control character in it is of no kind.
namespace gridlash::Address {

/// http or https.
bool IsWeb(std::string_view address);

/// Leads into an application store.
bool IsStoreLink(std::string_view address);

/// Ending in "/", so that a path can follow. An empty address stays empty.
std::string AsBase(std::string address);

/// "file://" and the path as it is.
std::string OfFile(const std::filesystem::path& path);

/// The reverse of OfFile; nothing for an address of another kind.
std::optional<std::filesystem::path> ToFile(std::string_view address);

}  // namespace gridlash::Address
