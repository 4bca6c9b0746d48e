#include "engine/storage/SaveFolder.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace gridlash::SaveFolder {
namespace fs = std::filesystem;
namespace {

/// A step of several files is written into a folder that the rename to `committedPrefix` makes count. Both
/// end in the number of the process that wrote them, and drafts are "NAME.NUMBER.tmp".
constexpr std::string_view stagingPrefix = ".saving.";
constexpr std::string_view committedPrefix = ".saved.";
constexpr std::string_view draftSuffix = ".tmp";

/// Held while the game runs, and let go of by the system however it ends.
constexpr std::string_view lockName = ".lock";

fs::path Staging(const fs::path& folder) {
    return folder / fmt::format("{}{}", stagingPrefix, getpid());
}

fs::path Committed(const fs::path& folder) {
    return folder / fmt::format("{}{}", committedPrefix, getpid());
}

/// The name is `prefix`, a number and `suffix`.
bool IsNumbered(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

bool IsDraft(std::string_view name) {
    if (!name.ends_with(draftSuffix)) return false;
    name.remove_suffix(draftSuffix.size());
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot != 0 && IsNumbered(name.substr(dot), ".", "");
}

/// Moves the files of a step that counts to their places, and then lets the step go.
std::string FinishStep(const fs::path& committed) {
    const fs::path folder = committed.parent_path();
    std::error_code error;
    const std::vector<fs::directory_entry> files(fs::directory_iterator(committed, error), {});
    if (error) return Files::FailureText(committed, "read", error.value());
    for (const fs::directory_entry& file : files) {
        const fs::path target = folder / file.path().filename();
        if (std::rename(file.path().c_str(), target.c_str()) != 0)
            return Files::FailureText(target, "written", errno);
    }
    if (const int synced = Files::SyncFolder(folder)) return Files::FailureText(folder, "synced", synced);
    fs::remove(committed, error);
    return "";
}

/// A step of this process's own that it could not finish, if there is one.
std::string FinishOwnStep(const fs::path& folder) {
    const fs::path committed = Committed(folder);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(committed, error).type();
    if (type == fs::file_type::not_found) return "";
    if (error) return Files::FailureText(committed, "read", error.value());
    // Whatever else came under its name is never followed.
    if (type != fs::file_type::directory) return Files::FailureText(committed, "read", ENOTDIR);
    return FinishStep(committed);
}

/// Completes or clears what a game that ended left. A step is only ever a folder of its own: anything else
/// under its name is set aside, never followed.
std::string Recover(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, error), {});
    if (error) return Files::FailureText(folder, "read", error.value());
    std::string refusal;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().native();
        const bool isFolder = entry.is_directory(error) && !entry.is_symlink(error);
        if (IsNumbered(name, committedPrefix, "")) {
            try {
                if (!isFolder) {
                    Files::SetAside(entry.path(), "a step of saving that is not a folder");
                } else if (std::string failure = FinishStep(entry.path());
                           !failure.empty() && refusal.empty()) {
                    // Were it left, it would one day be moved over whatever this run saves.
                    refusal = fmt::format("what was saved last could not be put in place: {}", failure);
                }
            } catch (const FileError& stuck) {
                if (refusal.empty()) refusal = stuck.what();
            }
        } else if (IsNumbered(name, stagingPrefix, "") || (IsDraft(name) && !isFolder)) {
            if (fs::remove_all(entry.path(), error); error)
                Log::Warning("{}", Files::FailureText(entry.path(), "removed", error.value()));
        }
    }
    return refusal;
}

struct Lock {
    fs::path folder;
    Files::Descriptor file;
} held;

}  // namespace

Claim Take(const fs::path& folder) {
    if (held.folder != folder || !held.file) {
        // A link is not followed: the lock would be made wherever it points.
        held = {folder, Files::Descriptor(open((folder / lockName).c_str(),
                                               O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644))};
    }
    if (!held.file) return {.refusal = Files::FailureText(folder / lockName, "made", errno)};
    if (flock(held.file.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw FolderInUse("another game runs on {}, so this one leaves it alone", folder.native());
        return {.refusal = Files::FailureText(folder / lockName, "locked", errno)};
    }
    return {.owned = true, .refusal = Recover(folder)};
}

void Release() {
    held = {};
}

std::string WriteStep(const std::vector<FileContent>& files) {
    const fs::path folder = files.front().first.parent_path();
    // A step that this process could not finish comes first, or it would later overwrite this one.
    if (std::string failure = FinishOwnStep(folder); !failure.empty()) return failure;
    if (files.size() == 1) return Files::Replace(files.front().first, files.front().second);

    // Failures name the player's file, which the staging folder only stands in for.
    const fs::path& shown = files.front().first;
    const fs::path staging = Staging(folder);
    std::error_code error;
    fs::remove_all(staging, error);
    if (!error && !fs::create_directory(staging, error) && !error)
        error.assign(EEXIST, std::generic_category());
    if (error) return Files::FailureText(shown, "written", error.value());
    const fs::path* failedFile = &shown;
    int failed = 0;
    for (const auto& [file, content] : files) {
        failedFile = &file;
        if ((failed = Files::WriteSynced(staging / file.filename(), content))) break;
    }
    if (!failed) {
        failedFile = &shown;
        failed = Files::SyncFolder(staging);
    }
    if (!failed && std::rename(staging.c_str(), Committed(folder).c_str()) != 0) failed = errno;
    if (failed) {
        fs::remove_all(staging, error);
        return Files::FailureText(*failedFile, "written", failed);
    }
    // The step counts from here; its files leave the folder only once the rename is on the disk.
    if (const int synced = Files::SyncFolder(folder)) return Files::FailureText(folder, "synced", synced);
    return FinishStep(Committed(folder));
}

}  // namespace gridlash::SaveFolder
