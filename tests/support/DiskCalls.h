#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

/// The linker routes the game's calls to the disk through these (see tests/CMakeLists.txt).
namespace gridlash::DiskCalls {

/// Counts down the file operations; the one that reaches zero fails. The game writes on a thread of its own.
extern std::atomic<int> operationsUntilFailure;

/// Nothing can be written, renamed, created or opened for writing, as in a folder on a read-only disk.
extern std::atomic<bool> readOnly;

/// While this is set, renames and syncs of folders are noted, in order.
extern std::atomic<bool> following;
std::vector<std::string> Followed();

/// Called with the two paths before each rename, on the thread that renames.
extern std::function<void(const std::string& from, const std::string& to)> beforeRename;

/// The syncs of files and folders that the calling thread has made.
int SyncsOnThisThread();

}  // namespace gridlash::DiskCalls
