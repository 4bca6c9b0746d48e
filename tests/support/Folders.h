#pragma once

#include <filesystem>
#include <string>

namespace gridlash {

/// The `tests` folder of the source tree.
std::filesystem::path TestsFolder();

/// Where the built programs are.
std::filesystem::path ProgramsFolder();

std::string ReadWholeFile(const std::filesystem::path& path);

/// Makes the folders on the way, too.
void WriteTestFile(const std::filesystem::path& path, std::string_view content);

}  // namespace gridlash
