#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The files shipped with the game. A resource path is relative to the assets folder and has no extension.
namespace gridlash::Resources {

/// Folders to look in, the first that has a file winning.
void SetFolders(std::vector<std::filesystem::path> folders);

/// `extension` includes its dot.
std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);

/// The paths of all resources with that extension at any depth below `folder`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

std::optional<std::string> ReadIfPresent(std::string_view path, std::string_view extension);

/// A missing or unreadable file is a ContentError.
std::string Read(std::string_view path, std::string_view extension);
Json ReadJson(std::string_view path);

}  // namespace gridlash::Resources
