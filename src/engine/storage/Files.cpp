#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

bool Write(const fs::path& file, std::string_view content) {
    // Named after the process, so that two running games never share a draft.
    const std::string draft = fmt::format("{}.{}.tmp", file.native(), getpid());
    const Stream stream(std::fopen(draft.c_str(), "wbe"));
    if (stream && WriteToDisk(stream.get(), content) && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    Log::Error("{} could not be written: {}", file.native(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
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
