#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Json.h"
#include "engine/storage/SavedFiles.h"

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

/// Written at the end of the frame, with whatever else is saved in it.
void WriteFile(const std::string& fileName, const std::string& content);

/// The form of both kinds of saved file, made on the writing thread.
SavedFiles::Content Encrypted(Json record, std::string key);

}  // namespace gridlash::EncryptedFile
