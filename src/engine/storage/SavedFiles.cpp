#include "engine/storage/SavedFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace gridlash::SavedFiles {
namespace fs = std::filesystem;

Signal<> StartedFailing;

namespace {

using Step = std::map<fs::path, Content>;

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
    if (!fs::exists(committed, error)) return "";
    const std::vector<fs::directory_entry> files(fs::directory_iterator(committed, error), {});
    if (error) return Files::FailureText(committed, "read", error.value());
    for (const fs::directory_entry& file : files) {
        const fs::path target = folder / file.path().filename();
        if (std::rename(file.path().c_str(), target.c_str()) != 0)
            return Files::FailureText(target, "written", errno);
    }
    if (std::string failure = Files::SyncFolder(folder); !failure.empty()) return failure;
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

    const fs::path staging = Staging(folder, getpid());
    std::error_code error;
    fs::remove_all(staging, error);
    if (!fs::create_directory(staging, error)) return Files::FailureText(staging, "made", error.value());
    std::string failure;
    for (const auto& [file, content] : contents) {
        if (failure.empty()) failure = Files::WriteSynced(staging / file.filename(), content);
    }
    if (failure.empty()) failure = Files::SyncFolder(staging);
    if (failure.empty() && std::rename(staging.c_str(), Committed(folder, getpid()).c_str()) != 0) {
        failure = Files::FailureText(contents.front().first, "written", errno);
    }
    if (!failure.empty()) {
        fs::remove_all(staging, error);
        return failure;
    }
    return FinishStep(folder, getpid());
}

/// The state that the writing thread shares with the game's.
struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    /// The newest content of each file that is not on the disk yet, failed ones included.
    Step waiting;
    /// Something was handed over since the last try.
    bool fresh = false;
    bool writing = false;
    int tries = 0;
    /// Of the last try; empty when it succeeded.
    std::string failure;
    std::thread thread;

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return fresh; });
            fresh = false;
            if (waiting.empty()) {
                changed.notify_all();
                continue;
            }
            Step step = std::exchange(waiting, {});
            writing = true;
            lock.unlock();
            std::string outcome = WriteStep(step);
            const int count = static_cast<int>(step.size());
            lock.lock();
            writing = false;
            ++tries;
            if (outcome.empty()) {
                written += count;
            } else {
                // Newer content that came meanwhile stays.
                waiting.merge(step);
            }
            failure = std::move(outcome);
            changed.notify_all();
        }
    }

    /// Nothing handed over is left to write, nor being written. Under `mutex`.
    bool Idle() const { return !fresh && !writing; }

    static inline std::atomic<int> written = 0;
};

/// Left to run until the program ends. A forked copy of the program has the memory but not the thread, and
/// leaves both alone.
Writer* writer = nullptr;
pid_t writerProcess = 0;

/// None before `Start`, and in a forked copy until it calls `Start`.
Writer* Live() {
    return writerProcess == getpid() ? writer : nullptr;
}

/// A fork copies only the thread that calls it: the writing thread must hold no lock then, not even one of
/// the allocator's. It is kept waiting from just before the fork until just after it.
Writer* heldForFork = nullptr;

void HoldForFork() {
    Writer* const live = Live();
    if (!live) return;
    std::unique_lock lock(live->mutex);
    live->changed.wait(lock, [live] { return live->Idle(); });
    lock.release();
    heldForFork = live;
}

void ReleaseAfterFork() {
    if (Writer* const held = std::exchange(heldForFork, nullptr)) held->mutex.unlock();
}

struct GameSide {
    Step thisFrame;
    std::vector<Callback<>> preparations;
    bool stopped = false;
    bool failing = false;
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

bool IsRunning(pid_t process) {
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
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
        game = {.triesSeen = writer->tries};
    } else {
        game = {};
    }
    Recover(folder);
    static const bool forksHandled = pthread_atfork(HoldForFork, ReleaseAfterFork, ReleaseAfterFork) == 0;
    if (!forksHandled) Log::Warning("A copy of the game made by a fork may stop when it saves");
    if (!Live()) {
        writer = new Writer;
        writerProcess = getpid();
        writer->thread = std::thread(&Writer::Run, writer);
    }
}

void Recover(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, error), {});
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().native();
        if (const auto owner = OwnerIn(name, committedPrefix, ""); owner && !IsRunning(*owner)) {
            if (std::string failure = FinishStep(folder, *owner); !failure.empty()) Log::Error("{}", failure);
        } else if (const auto owner = OwnerIn(name, stagingPrefix, ""); owner && !IsRunning(*owner)) {
            fs::remove_all(entry.path(), error);
        } else if (const auto owner = DraftOwner(name);
                   owner && !IsRunning(*owner) && entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
        }
    }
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
    return live->waiting.empty();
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
    if (live->waiting.empty()) return;
    live->fresh = true;
    live->changed.notify_all();
}

void WaitForWriting() {
    Writer* const live = Live();
    if (!live) return;
    std::unique_lock lock(live->mutex);
    live->changed.wait(lock, [live] { return live->Idle(); });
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

int WrittenCount() {
    return Writer::written;
}

int RequestedCount() {
    return requested;
}

void BeginFrame() {
    Writer* const live = Live();
    if (!live || game.stopped) return;
    std::string failure;
    {
        const std::lock_guard lock(live->mutex);
        if (live->tries == game.triesSeen) return;
        game.triesSeen = live->tries;
        failure = live->failure;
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
