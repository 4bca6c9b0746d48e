/*
 * A single background thread loops in `Run`, sleeping on `changed` until `fresh` is set.
 * `HandOver` and `WriteOwn` put content into `waiting` and `own` under `mutex`; the thread moves
 * it out, releases the lock for the slow disk work, then locks again to record the result in
 * `outcome` and `told`. What failed goes back into its map without setting `fresh`, so it rests
 * there until the next hand-over or `TryAgain` rather than being retried in a tight loop.
 */
#include "engine/storage/WritingThread.h"

#include <cerrno>

#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"

namespace gridlash {
namespace fs = std::filesystem;
std::string WritingThread::WriteNow(const Step& step) {
    std::vector<SaveFolder::FileContent> contents;
    try {
        // All contents are made before the first byte is written, so one that throws leaves the
        // disk as it was.
        for (const auto& [file, content] : step) contents.emplace_back(file, content());
    } catch (const std::exception& error) {
        return fmt::format("{} could not be made: {}", step.begin()->first.native(), error.what());
    }
    return SaveFolder::WriteStep(contents);
}

WritingThread::WritingThread() : thread(&WritingThread::Run, this) {
    // The tools copy the program by forking it, which must not come while the thread is still starting: the
    // copy would inherit the locks that starting it holds.
    std::unique_lock lock(mutex);
    // Waiting releases `mutex`, which `Run` needs before it can set `running`.
    changed.wait(lock, [this] { return running; });
}

void WritingThread::Run() {
    std::unique_lock lock(mutex);
    running = true;
    changed.notify_all();
    while (true) {
        // `fresh` is cleared before the work starts, so a hand-over that comes while the lock is
        // released sets it again and earns another round.
        changed.wait(lock, [this] { return fresh; });
        fresh = false;
        if (!own.empty()) WriteOwnFiles(lock);
        if (waiting.empty()) {
            // `WaitUntilIdle` may be asleep although no step was written, so it has to be woken
            // here too.
            changed.notify_all();
            continue;
        }
        Step step = std::exchange(waiting, {});
        writing = true;
        lock.unlock();
        std::string failure = WriteNow(step);
        lock.lock();
        writing = false;
        ++outcome.tries;
        // Newer content that came meanwhile stays.
        if (!failure.empty()) waiting.merge(step);
        outcome.failure = std::move(failure);
        changed.notify_all();
    }
}

void WritingThread::WriteOwnFiles(std::unique_lock<std::mutex>& lock) {
    // Moved rather than dropped, so that `FindPending` still finds the content while the lock is
    // released.
    ownBeingWritten = std::exchange(own, {});
    writing = true;
    lock.unlock();
    std::string firstFailure;
    std::vector<fs::path> retried;
    std::vector<std::pair<SavedFiles::Written, bool>> notices;
    // `Pending` may read this map from the other thread meanwhile, so entries are neither added
    // nor removed here and `content` is only read; the lock is needed again before anything is
    // moved back or cleared.
    for (auto& [file, written] : ownBeingWritten) {
        const std::string failure = Files::Replace(file, written.content);
        // A file whose folder was removed since, with what it held, has no place left to be written to,
        // even when the folder has been made anew meanwhile: it is kept for something else now.
        const bool folderGone = !failure.empty() && errno == ENOENT;
        std::error_code unknown;
        // When even the look at the folder fails, `unknown` is set and the file still counts as
        // failed. A file whose folder is gone is neither retried nor reported in `ownFailure`, yet
        // its `done` is told false.
        const bool failed =
            !failure.empty() && !folderGone && (fs::exists(file.parent_path(), unknown) || unknown);
        if (failed && firstFailure.empty()) firstFailure = failure;
        // One whose writer is told has its writer decide what comes next.
        if (written.done) {
            notices.emplace_back(std::move(written.done), failure.empty());
        } else if (failed) {
            retried.push_back(file);
        }
    }
    lock.lock();
    writing = false;
    ++outcome.tries;
    // `try_emplace` leaves an entry alone that was handed over during the try, so older content
    // never replaces newer.
    for (const fs::path& file : retried) own.try_emplace(file, std::move(ownBeingWritten.at(file)));
    ownBeingWritten.clear();
    outcome.ownFailure = std::move(firstFailure);
    for (auto& notice : notices) told.push_back(std::move(notice));
}

void WritingThread::HandOver(Step step) {
    const std::lock_guard lock(mutex);
    // Content that failed before is still in `waiting` and joins this step: if A failed and B
    // comes now, the next try writes A and B together.
    for (auto& [file, content] : step) waiting.insert_or_assign(file, std::move(content));
    fresh = true;
    changed.notify_all();
}

void WritingThread::WriteOwn(const fs::path& file, std::string content, SavedFiles::Written done) {
    const std::lock_guard lock(mutex);
    // Only an entry that has not been picked up yet is replaced. One that is already in
    // `ownBeingWritten` is written to its end and gets a notice of its own.
    OwnFile& replaced = own[file];
    // What it would have written never reaches the disk.
    if (replaced.done) told.emplace_back(std::move(replaced.done), false);
    replaced = {std::move(content), std::move(done)};
    fresh = true;
    changed.notify_all();
}

const WritingThread::OwnFile* WritingThread::FindPending(const fs::path& file) const {
    // `own` comes first because a file can be in both maps, and then this entry is the newer one.
    if (const auto found = own.find(file); found != own.end()) return &found->second;
    if (const auto found = ownBeingWritten.find(file); found != ownBeingWritten.end()) return &found->second;
    return nullptr;
}

std::optional<std::string> WritingThread::Pending(const fs::path& file) {
    const std::lock_guard lock(mutex);
    const OwnFile* const pending = FindPending(file);
    return pending ? std::optional(pending->content) : std::nullopt;
}

bool WritingThread::IsPending(const fs::path& file) {
    const std::lock_guard lock(mutex);
    return FindPending(file);
}

void WritingThread::TryAgain() {
    const std::lock_guard lock(mutex);
    if (waiting.empty() && own.empty()) return;
    fresh = true;
    changed.notify_all();
}

void WritingThread::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return Idle(); });
}

bool WritingThread::IsIdle() {
    const std::lock_guard lock(mutex);
    return Idle();
}

bool WritingThread::HoldsNothing() {
    const std::lock_guard lock(mutex);
    // What is being written at this moment is in neither map, so the answer is complete only while
    // the thread is idle.
    return waiting.empty() && own.empty();
}

void WritingThread::DropSteps() {
    const std::lock_guard lock(mutex);
    // A step that the thread has already taken is not stopped by this.
    waiting.clear();
}

void WritingThread::Forget() {
    const std::lock_guard lock(mutex);
    waiting.clear();
    // Callbacks in `own` and `told` are dropped without being called.
    own.clear();
    told.clear();
    outcome = {.tries = outcome.tries};
}

WritingThread::Outcome WritingThread::Tries() {
    const std::lock_guard lock(mutex);
    return outcome;
}

std::vector<std::pair<SavedFiles::Written, bool>> WritingThread::TakeNotices() {
    const std::lock_guard lock(mutex);
    // The callbacks leave with the lock released on return, so one that calls `WriteOwn` does not
    // block on `mutex`.
    return std::exchange(told, {});
}

}  // namespace gridlash
