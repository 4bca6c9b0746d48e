/*
 * Finds, lists and reads files across the root folders that SetFolders stores. SetFolders has to
 * come first: without roots Find returns nothing and Read raises a ContentError. ReadJson goes
 * through Read, ReadIfPresent and Find in turn, so the order of the roots decides which copy of a
 * file is read.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Error.h"

namespace gridlash::Resources {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> roots;

}  // namespace

void SetFolders(std::vector<fs::path> folders) {
    roots = std::move(folders);
}

std::optional<fs::path> Find(std::string_view path, std::string_view extension) {
    for (const fs::path& root : roots) {
        fs::path file = root / fmt::format("{}{}", path, extension);
        // With an error code, a path that cannot be examined counts as not found here and the next
        // root is tried.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // Sorts the paths and merges those that occur under several roots.
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        // A root without this folder gives an empty walk instead of an exception.
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.path().extension() != extension) continue;
            // Under the root `assets`, `assets/ui/button.png` becomes `ui/button`, a path that
            // Find accepts again.
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadIfPresent(std::string_view path, std::string_view extension) {
    const auto file = Find(path, extension);
    if (!file) return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    // Only an absent file gives an empty result; one that is there but does not open is an error.
    if (!stream) throw ContentError("{}{}: cannot be read", path, extension);
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::string Read(std::string_view path, std::string_view extension) {
    auto content = ReadIfPresent(path, extension);
    if (!content) throw ContentError("{}{}: no such file among the assets", path, extension);
    return std::move(*content);
}

Json ReadJson(std::string_view path) {
    const std::string text = Read(path, ".json");
    return Within(fmt::format("{}.json", path), [&] { return Json::Parse(text); });
}

}  // namespace gridlash::Resources
