#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/SavedFiles.h"

namespace gridlash {

/// The thread that writes the saved files, fed by the game's thread, which never waits for the disk unless
/// it asks to. What it is given together is written as one step; what fails stays to be tried again.
class WritingThread {
public:
    /// Each file's newest content.
    using Step = std::map<std::filesystem::path, SavedFiles::Content>;

    /// How the tries went, for the game's thread to tell.
    struct Outcome {
        /// Counts the tries, so that the game's thread sees which are new.
        int tries = 0;
        /// Of the last try of a step, and of the files written each on its own; empty when it succeeded.
        std::string failure;
        std::string ownFailure;
    };

    WritingThread();

    /// Writes a step on the calling thread, as the writing thread does. What went wrong, or empty.
    static std::string WriteNow(const Step& step);

    /// Newer content for a file replaces what waits for it.
    void HandOver(Step step);

    /// As `SavedFiles::WriteOwn`.
    void WriteOwn(const std::filesystem::path& file, std::string content, SavedFiles::Written done);

    /// What was last handed over with `WriteOwn` for the file, while it is not on the disk yet.
    std::optional<std::string> Pending(const std::filesystem::path& file);
    bool IsPending(const std::filesystem::path& file);

    /// Has what failed tried again.
    void TryAgain();

    void WaitUntilIdle();
    /// Nothing handed over is left to write, nor being written.
    bool IsIdle();
    /// Nothing handed over is left that failed.
    bool HoldsNothing();

    /// What waits is never written.
    void DropSteps();
    /// Forgets everything that waits and how it went, but for the count of tries.
    void Forget();

    Outcome Tries();
    /// The notices of files that are on the disk or failed, and whether they are on it.
    std::vector<std::pair<SavedFiles::Written, bool>> TakeNotices();

private:
    struct OwnFile {
        std::string content;
        SavedFiles::Written done;
    };

    void Run();
    void WriteOwnFiles(std::unique_lock<std::mutex>& lock);
    /// Under `mutex`.
    bool Idle() const { return !fresh && !writing; }
    const OwnFile* FindPending(const std::filesystem::path& file) const;

    std::mutex mutex;
    std::condition_variable changed;
    /// The newest content of each file that is not on the disk yet, failed ones included.
    Step waiting;
    /// Files written each on its own, by the same rules; `ownBeingWritten` holds those of the present try.
    std::map<std::filesystem::path, OwnFile> own;
    std::map<std::filesystem::path, OwnFile> ownBeingWritten;
    std::vector<std::pair<SavedFiles::Written, bool>> told;
    Outcome outcome;
    /// Something was handed over since the last try.
    bool fresh = false;
    bool writing = false;
    /// Its thread has begun to wait for files.
    bool running = false;
    /// Last, so that it starts once the rest is made.
    std::thread thread;
};

}  // namespace gridlash
