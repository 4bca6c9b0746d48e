#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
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
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, stream) != 1) return false;
    return std::fflush(stream) == 0 && fdatasync(fileno(stream)) == 0;
}

/// False, with errno telling why, when it fails.
bool WriteFileSynced(const fs::path& file, std::string_view content) {
    Stream stream(std::fopen(file.c_str(), "wbe"));
    if (!stream) return false;
    const bool written = WriteToDisk(stream.get(), content);
    const int error = errno;
    stream.reset();
    errno = error;
    return written;
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> Read(const fs::path& file) {
    if (!Exists(file)) return std::nullopt;

    const Stream stream(std::fopen(file.c_str(), "rbe"));
    std::string content;
    std::array<char, BUFSIZ> buffer;
    while (stream && !std::feof(stream.get()) && !std::ferror(stream.get())) {
        content.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), stream.get()));
    }
    if (!stream || std::ferror(stream.get())) {
        throw FileError("{} cannot be read: {}", file.native(), std::strerror(errno));
    }
    return content;
}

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
    const int error = descriptor >= 0 && fsync(descriptor) == 0 ? 0 : errno;
    if (descriptor >= 0) close(descriptor);
    return error;
}

std::string Replace(const fs::path& file, std::string_view content) {
    // Named after the process, so that two running games never share a draft.
    const std::string draft = fmt::format("{}.{}.tmp", file.native(), getpid());
    if (!WriteFileSynced(draft, content) || std::rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        std::string failure = FailureText(file, "written", error);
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
    for (int number = 2; !access(freeName.c_str(), F_OK); ++number) {
        freeName = fmt::format("{}.damaged{}", file.native(), number);
    }
    if (std::rename(file.c_str(), freeName.c_str()) != 0) {
        throw FileError("{} is damaged and cannot be moved aside: {}", file.native(), std::strerror(errno));
    }
    Log::Error("{} is damaged ({}); kept as {}", file.native(), reason, freeName);
}

}  // namespace gridlash::Files
