#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Error.h"

namespace gridlash {

/// A file is there, but the system does not let us at it.
class FileError : public FatalError {
public:
    using FatalError::FatalError;
};

/// Whole files outside the assets.
namespace Files {

/// A file that the system holds open for us, closed with the object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    explicit operator bool() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    int descriptor = -1;
};

/// False only when there surely is nothing of that name.
bool Exists(const std::filesystem::path& file);

/// Far more than any file that the game writes: anything larger is surely something else.
constexpr std::size_t largestReadBytes = 16 << 20;

/// Nothing when the file is missing; a FileError when it is there and cannot be read, or is not a regular
/// file of at most `largestReadBytes`. A link is followed; a pipe or a device is never waited on.
std::optional<std::string> Read(const std::filesystem::path& file);

/// For a file that the game can do without: empty when it is missing or cannot be read.
std::string ReadOrEmpty(const std::filesystem::path& file);

/// With the folders above it, unless it exists. A failure is logged and gives false.
bool MakeFolder(const std::filesystem::path& folder);

/// Replaces the file in one step: whatever happens, it holds all of the old content or all of the new.
/// A failure is logged and gives false. The folder must exist.
bool Write(const std::filesystem::path& file, std::string_view content);

/// "FILE could not be DOING: why", for an operation that failed with `error`.
std::string FailureText(const std::filesystem::path& file, std::string_view doing, int error);

/// `Write` without the log: what went wrong, or empty. On a failure `errno` tells what it was.
std::string Replace(const std::filesystem::path& file, std::string_view content);

/// Writes a new file, never through a link, and waits until it is on the disk: 0, or the `errno` of what
/// went wrong. Whatever had the name before is removed first.
int WriteSynced(const std::filesystem::path& file, std::string_view content);

/// Waits until the folder's entries are on the disk, so that a rename in it survives a power cut: 0, or the
/// `errno` of what went wrong.
int SyncFolder(const std::filesystem::path& folder);

/// Renames a damaged file to a name that is still free, and logs why. Failing to is a FileError.
void SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace Files

}  // namespace gridlash
