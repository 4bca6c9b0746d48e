/*
 * Reads whole files into memory and replaces files so that a reader finds either the old or the
 * new content. Replace writes a draft, flushes it to the disk, renames it over the target and then
 * syncs the folder. WriteSynced writes under the final name at once and lacks that protection.
 * Read throws on trouble, while the writing side reports through errno values, texts or the log.
 */
#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace gridlash::Files {
namespace fs = std::filesystem;
namespace {

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

bool WriteToDisk(std::FILE* stream, std::string_view content) {
    // Empty content is left out because fwrite returns 0 for it, which would look like a failure.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, stream) != 1) return false;
    // fflush hands the stream's buffer to the system, and only then can fdatasync bring it to the
    // disk.
    return std::fflush(stream) == 0 && fdatasync(fileno(stream)) == 0;
}

/// False, with errno telling why, when it fails.
bool WriteFileSynced(const fs::path& file, std::string_view content) {
    // A link left under the name is removed rather than written through: the file is made anew.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return false;
    // The "x" makes this fail if the name has appeared again since the unlink; the "e" closes the
    // file when another program is executed.
    Stream stream(std::fopen(file.c_str(), "wbxe"));
    if (!stream) return false;
    const bool written = WriteToDisk(stream.get(), content);
    // Closing the stream may overwrite errno, which callers read for the reason.
    const int error = errno;
    stream.reset();
    errno = error;
    return written;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Without this test, moving onto itself would close the descriptor and then keep its number.
    if (this != &other) {
        if (descriptor >= 0) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (descriptor >= 0) close(descriptor);
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    // A link is not followed, so one that leads nowhere still exists. A status that cannot be read
    // counts as existing too, so that Read reports the trouble instead of taking the file for
    // missing.
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> Read(const fs::path& file) {
    if (!Exists(file)) return std::nullopt;

    const auto unreadable = [&](std::string_view why) {
        return FileError("{} cannot be read: {}", file.native(), why);
    };
    // Opening a pipe would wait for a writer.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!descriptor || fstat(descriptor.get(), &status) != 0) throw unreadable(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw unreadable("it is not a regular file");
    const auto tooLarge = [&] {
        return unreadable(fmt::format("it is larger than {} bytes", largestReadBytes));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > largestReadBytes) throw tooLarge();

    std::string content;
    std::array<char, BUFSIZ> buffer;
    while (true) {
        const ssize_t got = read(descriptor.get(), buffer.data(), buffer.size());
        if (got == 0) return content;
        // A signal interrupted the call before it read anything, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw unreadable(std::strerror(errno));
        // The size that the system tells is not always the size that reading finds.
        if (content.size() + static_cast<std::size_t>(got) > largestReadBytes) throw tooLarge();
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// A missing, an unreadable and an empty file look the same to the caller.
std::string ReadOrEmpty(const fs::path& file) {
    try {
        return Read(file).value_or("");
    } catch (const FileError&) {
        return "";
    }
}

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The error is asked rather than the result of create_directories, which is also false when
    // the folder is already there.
    if (error) Log::Error("{} could not be made: {}", folder.native(), error.message());
    return !error;
}

std::string FailureText(const fs::path& file, std::string_view doing, int error) {
    return fmt::format("{} could not be {}: {}", file.native(), doing, std::strerror(error));
}

int WriteSynced(const fs::path& file, std::string_view content) {
    return WriteFileSynced(file, content) ? 0 : errno;
}

int SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // errno is read before close can change it.
    const int error = descriptor >= 0 && fsync(descriptor) == 0 ? 0 : errno;
    if (descriptor >= 0) close(descriptor);
    return error;
}

// Returns an empty text on success. Process 42 drafts "a.sav" as "a.sav.42.tmp" in the same
// folder, so the rename stays within one file system. If only the folder sync fails, the text is
// not empty although the new content is already in place.
std::string Replace(const fs::path& file, std::string_view content) {
    // Named after the process, so that two running games never share a draft.
    const std::string draft = fmt::format("{}.{}.tmp", file.native(), getpid());
    if (!WriteFileSynced(draft, content) || std::rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        std::string failure = FailureText(file, "written", error);
        // Removing the draft may set errno as well, so the first error is put back afterwards.
        unlink(draft.c_str());
        errno = error;
        return failure;
    }
    // Without this a power cut could bring the old file back.
    const int error = SyncFolder(file.parent_path());
    errno = error;
    return error ? FailureText(file.parent_path(), "synced", error) : "";
}

bool Write(const fs::path& file, std::string_view content) {
    const std::string failure = Replace(file, content);
    if (!failure.empty()) Log::Error("{}", failure);
    return failure.empty();
}

void SetAside(const fs::path& file, std::string_view reason) {
    std::string freeName = file.native() + ".damaged";
    // Renaming onto a taken name would replace that file, so a free one is sought:
    // "a.sav.damaged", then "a.sav.damaged2", then "a.sav.damaged3".
    for (int number = 2; Exists(freeName); ++number) {
        freeName = fmt::format("{}.damaged{}", file.native(), number);
    }
    if (std::rename(file.c_str(), freeName.c_str()) != 0) {
        throw FileError("{} is damaged and cannot be moved aside: {}", file.native(), std::strerror(errno));
    }
    Log::Error("{} is damaged ({}); kept as {}", file.native(), reason, freeName);
}

}  // namespace gridlash::Files
