#pragma once

#include <filesystem>
#include <string>

/// Encrypted text files in the data folder.
namespace gridlash::EncryptedFile {

/// The folder below the data folder that the files lie in.
inline constexpr auto DEEP_PATH = "";

/// The "progressKey" setting.
std::string KEY();

std::filesystem::path GetPath(const std::string& fileName);
bool FileExists(const std::string& fileName);

/// Empty when the file is missing. A damaged file is a ContentError, an unreadable one a FileError.
std::string ReadFile(const std::string& fileName);

/// A failure is logged and leaves the old file.
bool WriteFile(const std::string& fileName, const std::string& content);

}  // namespace gridlash::EncryptedFile
