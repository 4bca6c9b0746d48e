/*
 * Stands between the game and the C library's file calls, so that tests can make them fail or note
 * them. The linker turns a call of fopen into __wrap_fopen, and __real_fopen leads on to the
 * library. Tests set the shared switches while the writing thread reads them, hence the atomics
 * and the lock around the list.
 */
#include "support/DiskCalls.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include <fcntl.h>
#include <fmt/format.h>

namespace gridlash::DiskCalls {

std::atomic<int> operationsUntilFailure = -1;
std::atomic<bool> readOnly = false;
std::atomic<bool> following = false;
std::function<void(const std::string&, const std::string&)> beforeRename;

namespace {

std::mutex followedLock;
std::vector<std::string> followed;
thread_local int syncs = 0;

// A negative count means that no failure is planned. With 2, two operations pass, the third finds
// 0 and fails, and the count is left at -1, so later ones succeed again.
bool FailsNow() {
    if (operationsUntilFailure < 0 || operationsUntilFailure-- > 0) return false;
    errno = EIO;
    return true;
}

bool Refused() {
    if (readOnly) errno = EROFS;
    return readOnly;
}

void Follow(std::string_view what, const std::string& path) {
    if (!following) return;
    const std::lock_guard lock(followedLock);
    followed.push_back(fmt::format("{} {}", what, path));
}

}  // namespace

std::vector<std::string> Followed() {
    const std::lock_guard lock(followedLock);
    return followed;
}

int SyncsOnThisThread() {
    return syncs;
}

}  // namespace gridlash::DiskCalls

using namespace gridlash::DiskCalls;

extern "C" {
std::FILE* __real_fopen(const char*, const char*);
std::size_t __real_fwrite(const void*, std::size_t, std::size_t, std::FILE*);
int __real_fflush(std::FILE*);
int __real_fdatasync(int);
int __real_fsync(int);
int __real_rename(const char*, const char*);
int __real_open(const char*, int, ...);

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    // The plus sign catches "r+", which writes as well. A refused call returns before FailsNow and
    // does not use up the countdown.
    if (std::string_view(mode).find_first_of("wa+") != std::string_view::npos && Refused()) return nullptr;
    return FailsNow() ? nullptr : __real_fopen(path, mode);
}

std::size_t __wrap_fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* stream) {
    if (!FailsNow()) return __real_fwrite(data, size, count, stream);
    // Leaves half of the data in the file before reporting failure, as a write that broke off: of
    // 100 bytes, 50 arrive.
    __real_fwrite(data, size * count / 2, 1, stream);
    return 0;
}

int __wrap_fflush(std::FILE* stream) {
    return FailsNow() ? EOF : __real_fflush(stream);
}

int __wrap_fdatasync(int file) {
    ++syncs;
    return FailsNow() ? -1 : __real_fdatasync(file);
}

int __wrap_fsync(int file) {
    ++syncs;
    std::error_code error;
    // Only a descriptor is given, so the path is read from its link in /proc.
    Follow("sync", std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file), error));
    return __real_fsync(file);
}

int __wrap_open(const char* path, int flags, ...) {
    if (((flags & (O_WRONLY | O_RDWR | O_CREAT)) && Refused()) || FailsNow()) return -1;
    if (!(flags & (O_CREAT | O_TMPFILE))) return __real_open(path, flags);
    std::va_list rest;
    va_start(rest, flags);
    const auto mode = va_arg(rest, mode_t);
    va_end(rest);
    return __real_open(path, flags, mode);
}

int __wrap_rename(const char* from, const char* to) {
    Follow("rename", fmt::format("{} {}", from, to));
    // Runs before the outcome is decided, so the hook can still arrange for this very rename to
    // fail.
    if (beforeRename) beforeRename(from, to);
    return FailsNow() || Refused() ? -1 : __real_rename(from, to);
}
}
