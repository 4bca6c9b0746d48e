#include "engine/storage/SavedFiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace gridlash::SavedFiles {
namespace fs = std::filesystem;

Signal<> StartedFailing;

namespace {

using Step = std::map<fs::path, Content>;

struct OwnFile {
    std::string content;
    Written done;
};

/// A step of several files is written into a folder that the rename to `committedPrefix` makes count.
constexpr std::string_view stagingPrefix = ".saving.";
constexpr std::string_view committedPrefix = ".saved.";
constexpr std::string_view draftSuffix = ".tmp";

fs::path Staging(const fs::path& folder, pid_t owner) {
    return folder / fmt::format("{}{}", stagingPrefix, owner);
}

fs::path Committed(const fs::path& folder, pid_t owner) {
    return folder / fmt::format("{}{}", committedPrefix, owner);
}

/// Moves the files of a counted step to their places.
std::string FinishStep(const fs::path& folder, pid_t owner) {
    const fs::path committed = Committed(folder, owner);
    std::error_code error;
    const bool counted = fs::exists(committed, error);
    if (error) return Files::FailureText(committed, "read", error.value());
    if (!counted) return "";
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

/// What went wrong, or empty.
std::string WriteStep(const Step& step) {
    std::vector<std::pair<fs::path, std::string>> contents;
    try {
        for (const auto& [file, content] : step) contents.emplace_back(file, content());
    } catch (const std::exception& error) {
        return fmt::format("{} could not be made: {}", step.begin()->first.native(), error.what());
    }
    const fs::path folder = contents.front().first.parent_path();
    // A step that this process could not finish comes first, or it would later overwrite this one.
    if (std::string failure = FinishStep(folder, getpid()); !failure.empty()) return failure;
    if (contents.size() == 1) return Files::Replace(contents.front().first, contents.front().second);

    // Failures name the player's file, which the staging folder only stands in for.
    const fs::path& shown = contents.front().first;
    const fs::path staging = Staging(folder, getpid());
    std::error_code error;
    fs::remove_all(staging, error);
    if (!error && !fs::create_directory(staging, error) && !error)
        error.assign(EEXIST, std::generic_category());
    if (error) return Files::FailureText(shown, "written", error.value());
    const fs::path* failedFile = &shown;
    int failed = 0;
    for (const auto& [file, content] : contents) {
        failedFile = &file;
        if ((failed = Files::WriteSynced(staging / file.filename(), content))) break;
    }
    if (!failed) {
        failedFile = &shown;
        failed = Files::SyncFolder(staging);
    }
    if (!failed && std::rename(staging.c_str(), Committed(folder, getpid()).c_str()) != 0) failed = errno;
    if (failed) {
        fs::remove_all(staging, error);
        return Files::FailureText(*failedFile, "written", failed);
    }
    // The step counts from here; its files leave the folder only once the rename is on the disk.
    if (const int synced = Files::SyncFolder(folder)) return Files::FailureText(folder, "synced", synced);
    return FinishStep(folder, getpid());
}

/// The state that the writing thread shares with the game's.
struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    /// The newest content of each file that is not on the disk yet, failed ones included.
    Step waiting;
    /// Files written each on its own, by the same rules; `ownBeingWritten` holds those of the present try.
    std::map<fs::path, OwnFile> own;
    std::map<fs::path, OwnFile> ownBeingWritten;
    /// The notices of files that are on the disk or failed, and whether they are on it, for the game's
    /// thread.
    std::vector<std::pair<Written, bool>> told;
    /// Of the last try of those files; empty when it succeeded.
    std::string ownFailure;
    /// Something was handed over since the last try.
    bool fresh = false;
    bool writing = false;
    /// Asks the thread to end, so that a fork finds no thread of ours that might hold a lock.
    bool pausing = false;
    int tries = 0;
    /// Of the last try; empty when it succeeded.
    std::string failure;
    std::thread thread;

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return fresh || pausing; });
            if (pausing) return;
            fresh = false;
            if (!own.empty()) WriteOwn(lock);
            if (waiting.empty()) {
                changed.notify_all();
                continue;
            }
            Step step = std::exchange(waiting, {});
            writing = true;
            lock.unlock();
            std::string outcome = WriteStep(step);
            lock.lock();
            writing = false;
            ++tries;
            // Newer content that came meanwhile stays.
            if (!outcome.empty()) waiting.merge(step);
            failure = std::move(outcome);
            changed.notify_all();
        }
    }

    void WriteOwn(std::unique_lock<std::mutex>& lock) {
        ownBeingWritten = std::exchange(own, {});
        writing = true;
        lock.unlock();
        std::string outcome;
        std::vector<fs::path> retried;
        std::vector<std::pair<Written, bool>> notices;
        for (auto& [file, written] : ownBeingWritten) {
            const std::string failure = Files::Replace(file, written.content);
            // A file whose folder was removed since, with what it held, has no place left to be written to,
            // even when the folder has been made anew meanwhile: it is kept for something else now.
            const bool folderGone = !failure.empty() && errno == ENOENT;
            std::error_code unknown;
            const bool failed =
                !failure.empty() && !folderGone && (fs::exists(file.parent_path(), unknown) || unknown);
            if (failed && outcome.empty()) outcome = failure;
            // One whose writer is told has its writer decide what comes next.
            if (written.done) {
                notices.emplace_back(std::move(written.done), failure.empty());
            } else if (failed) {
                retried.push_back(file);
            }
        }
        lock.lock();
        writing = false;
        ++tries;
        for (const fs::path& file : retried) own.try_emplace(file, std::move(ownBeingWritten.at(file)));
        ownBeingWritten.clear();
        ownFailure = std::move(outcome);
        for (auto& notice : notices) told.push_back(std::move(notice));
    }

    /// What the game last handed over for the file, while it is not on the disk yet. Under `mutex`.
    const std::string* Pending(const fs::path& file) const {
        if (const auto found = own.find(file); found != own.end()) return &found->second.content;
        if (const auto found = ownBeingWritten.find(file); found != ownBeingWritten.end())
            return &found->second.content;
        return nullptr;
    }

    /// Nothing handed over is left to write, nor being written. Under `mutex`.
    bool Idle() const { return !fresh && !writing; }
};

/// Left to run until the program ends. A forked copy of the program has the memory but not the thread, and
/// leaves both alone.
Writer* writer = nullptr;
pid_t writerProcess = 0;

/// None before `Start`, and in a forked copy until it calls `Start`.
Writer* Live() {
    return writerProcess == getpid() ? writer : nullptr;
}

/// A fork copies only the thread that calls it, and the copy inherits every lock as it was, the allocator's
/// among them. So no writing thread runs across a fork: it is ended once idle, and started again after.
Writer* heldForFork = nullptr;

void HoldForFork() {
    Writer* const live = Live();
    if (!live) return;
    {
        std::unique_lock lock(live->mutex);
        live->changed.wait(lock, [live] { return live->Idle(); });
        live->pausing = true;
    }
    live->changed.notify_all();
    live->thread.join();
    heldForFork = live;
}

void ResumeAfterFork() {
    Writer* const held = std::exchange(heldForFork, nullptr);
    if (!held) return;
    held->pausing = false;
    held->thread = std::thread(&Writer::Run, held);
}

/// The copy has no writing thread until it calls `Start`.
void ForgetAfterFork() {
    heldForFork = nullptr;
}

struct GameSide {
    Step thisFrame;
    std::vector<Callback<>> preparations;
    bool stopped = false;
    bool failing = false;
    bool ownFailing = false;
    int triesSeen = 0;
} game;

int requested = 0;

void HandOver() {
    for (const Callback<>& prepare : std::exchange(game.preparations, {})) prepare();
    if (game.thisFrame.empty()) return;
    requested += static_cast<int>(game.thisFrame.size());
    Step step = std::exchange(game.thisFrame, {});
    if (game.stopped) return;
    Writer* const live = Live();
    if (!live) {
        // Nobody started the thread; the caller waits instead.
        if (std::string failure = WriteStep(step); !failure.empty()) Log::Error("{}", failure);
        return;
    }
    const std::lock_guard lock(live->mutex);
    for (auto& [file, content] : step) live->waiting.insert_or_assign(file, std::move(content));
    live->fresh = true;
    live->changed.notify_all();
}

/// Every game that saves into a folder holds this file locked, shared, for as long as it runs, and the system
/// lets go of it however the game ends. A game that gets it to itself knows that whatever the folder holds of
/// unfinished steps belongs to no running game: process ids are used again, and cannot tell that.
constexpr std::string_view lockName = ".lock";

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

struct FolderLock {
    fs::path folder;
    std::unique_ptr<std::FILE, StreamCloser> file;
} folderLock;

/// No other running game saves into the folder. A folder whose lock cannot be made cannot be written to
/// either, and is taken as nobody's.
bool HoldAlone(const fs::path& folder) {
    if (folderLock.folder != folder || !folderLock.file) {
        folderLock = {
            folder, std::unique_ptr<std::FILE, StreamCloser>(std::fopen((folder / lockName).c_str(), "ae"))};
        if (!folderLock.file) {
            Log::Warning("{}", Files::FailureText(folder / lockName, "opened", errno));
            return true;
        }
    }
    return flock(fileno(folderLock.file.get()), LOCK_EX | LOCK_NB) == 0;
}

/// Lets other games start beside this one.
void Share() {
    if (folderLock.file) flock(fileno(folderLock.file.get()), LOCK_SH);
}

/// The number after `prefix` and before `suffix`, when the name is made of these three.
std::optional<pid_t> OwnerIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), owner);
    if (error != std::errc() || end != digits.data() + digits.size() || owner <= 0) return std::nullopt;
    return owner;
}

/// A draft is "NAME.PID.tmp".
std::optional<pid_t> DraftOwner(std::string_view name) {
    if (!name.ends_with(draftSuffix)) return std::nullopt;
    name.remove_suffix(draftSuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return OwnerIn(name.substr(dot), ".", "");
}

}  // namespace

void Start(const fs::path& folder) {
    if (Live()) {
        Flush();
        // What failed before is read again, and must not be written over it later.
        const std::lock_guard lock(writer->mutex);
        writer->waiting.clear();
        writer->failure.clear();
        writer->own.clear();
        writer->ownFailure.clear();
        writer->told.clear();
        game = {.triesSeen = writer->tries};
    } else {
        game = {};
    }
    Recover(folder);
    static const bool forksHandled = pthread_atfork(HoldForFork, ResumeAfterFork, ForgetAfterFork) == 0;
    if (!forksHandled) Log::Warning("A copy of the game made by a fork may stop when it saves");
    if (!Live()) {
        writer = new Writer;
        writerProcess = getpid();
        writer->thread = std::thread(&Writer::Run, writer);
    }
}

void Recover(const fs::path& folder) {
    if (!HoldAlone(folder)) {
        Log::Info("Another game saves into {}; what it left unfinished is its own", folder.native());
        Share();
        return;
    }
    std::error_code error;
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, error), {});
    if (error && error != std::errc::no_such_file_or_directory) {
        Stop(Files::FailureText(folder, "read", error.value()));
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().native();
        if (const auto owner = OwnerIn(name, committedPrefix, "")) {
            // Were it left, it would one day be moved over whatever this run saves.
            if (std::string failure = FinishStep(folder, *owner); !failure.empty()) {
                Stop(fmt::format("what was saved last could not be put in place: {}", failure));
            }
        } else if (OwnerIn(name, stagingPrefix, "")) {
            if (fs::remove_all(entry.path(), error); error) {
                Log::Warning("{}", Files::FailureText(entry.path(), "removed", error.value()));
            }
        } else if (DraftOwner(name) && entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
        }
    }
    Share();
}

void PrepareAtEndOfFrame(Callback<> prepare) {
    if (std::ranges::find(game.preparations, prepare) == game.preparations.end()) {
        game.preparations.push_back(std::move(prepare));
    }
}

void Write(const fs::path& file, Content content) {
    game.thisFrame.insert_or_assign(file, std::move(content));
}

bool Flush() {
    HandOver();
    Writer* const live = Live();
    if (!live || game.stopped) return !game.stopped;
    TryFailedAgain();
    WaitForWriting();
    const std::lock_guard lock(live->mutex);
    return live->waiting.empty() && live->own.empty();
}

bool IsSettled() {
    if (!game.preparations.empty() || !game.thisFrame.empty()) return false;
    Writer* const live = Live();
    if (!live) return true;
    const std::lock_guard lock(live->mutex);
    return live->Idle();
}

void TryFailedAgain() {
    Writer* const live = Live();
    if (!live || game.stopped) return;
    const std::lock_guard lock(live->mutex);
    if (live->waiting.empty() && live->own.empty()) return;
    live->fresh = true;
    live->changed.notify_all();
}

void WaitForWriting() {
    Writer* const live = Live();
    if (!live) return;
    std::unique_lock lock(live->mutex);
    live->changed.wait(lock, [live] { return live->Idle(); });
}

void WriteOwn(const fs::path& file, std::string content, Written done) {
    Writer* const live = Live();
    if (!live) {
        const bool written = Files::Write(file, content);
        if (done) done(written);
        return;
    }
    const std::lock_guard lock(live->mutex);
    OwnFile& replaced = live->own[file];
    // What it would have written never reaches the disk.
    if (replaced.done) live->told.emplace_back(std::move(replaced.done), false);
    replaced = {std::move(content), std::move(done)};
    live->fresh = true;
    live->changed.notify_all();
}

std::optional<std::string> Read(const fs::path& file) {
    if (Writer* const live = Live()) {
        const std::lock_guard lock(live->mutex);
        if (const std::string* pending = live->Pending(file)) return *pending;
    }
    return Files::Read(file);
}

std::string ReadOrEmpty(const fs::path& file) {
    try {
        return Read(file).value_or("");
    } catch (const FileError&) {
        return "";
    }
}

bool Exists(const fs::path& file) {
    if (Writer* const live = Live()) {
        const std::lock_guard lock(live->mutex);
        if (live->Pending(file)) return true;
    }
    return Files::Exists(file);
}

void Stop(std::string_view reason) {
    if (std::exchange(game.stopped, true)) return;
    Log::Error("Nothing will be saved until the game starts again: {}", reason);
    game.thisFrame.clear();
    if (Writer* const live = Live()) {
        const std::lock_guard lock(live->mutex);
        live->waiting.clear();
    }
    if (!std::exchange(game.failing, true)) StartedFailing();
}

bool IsFailing() {
    return game.stopped || game.failing;
}

int RequestedCount() {
    return requested;
}

void BeginFrame() {
    Writer* const live = Live();
    if (!live) return;
    std::vector<std::pair<Written, bool>> told;
    {
        const std::lock_guard lock(live->mutex);
        told = std::exchange(live->told, {});
    }
    for (auto& [done, written] : told) done(written);
    if (game.stopped) return;
    std::string failure;
    std::string ownFailure;
    {
        const std::lock_guard lock(live->mutex);
        if (live->tries == game.triesSeen) return;
        game.triesSeen = live->tries;
        failure = live->failure;
        ownFailure = live->ownFailure;
    }
    // The files that the game can do without say so once, and once again when they can be written again.
    if (!ownFailure.empty() && !game.ownFailing) {
        game.ownFailing = true;
        Log::Error("{}; files beside the saved games are written again when they next change", ownFailure);
    } else if (ownFailure.empty() && game.ownFailing) {
        game.ownFailing = false;
        Log::Info("Writing works again");
    }
    if (!failure.empty() && !game.failing) {
        game.failing = true;
        Log::Error("{}; saving will be tried again with the next change", failure);
        StartedFailing();
    } else if (failure.empty() && game.failing) {
        game.failing = false;
        Log::Info("Saving works again");
    }
}

void EndFrame() {
    HandOver();
}

}  // namespace gridlash::SavedFiles
