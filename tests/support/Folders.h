#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace gridlash {

/// The `tests` folder of the source tree.
std::filesystem::path TestsFolder();

/// Where the built programs are.
std::filesystem::path ProgramsFolder();

std::string ReadWholeFile(const std::filesystem::path& path);

/// The names of what the game keeps in its data folder, but for the lock that a running game holds there.
std::set<std::string> KeptIn(const std::filesystem::path& folder);

/// Makes the folders on the way, too.
void WriteTestFile(const std::filesystem::path& path, std::string_view content);

}  // namespace gridlash
