#include "engine/storage/SavedFiles.h"

#include <algorithm>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/WritingThread.h"

namespace gridlash::SavedFiles {
namespace fs = std::filesystem;

Signal<> StartedFailing;

namespace {

/// Left to run until the program ends. A copy of the program made by a fork (the tools and the tests make
/// them) has its memory but not its thread, and starts one of its own.
WritingThread* writer = nullptr;
pid_t writerProcess = 0;

/// None before `Start`, and in a copy until it calls `Start`.
WritingThread* Live() {
    return writerProcess == getpid() ? writer : nullptr;
}

struct GameSide {
    WritingThread::Step thisFrame;
    std::vector<Callback<>> preparations;
    /// No step is written; `unowned`: nothing at all is, as another game may own the folder.
    bool stopped = false;
    bool unowned = false;
    bool failing = false;
    bool ownFailing = false;
    int triesSeen = 0;
    /// To be told at the start of the next frame that their files were never written, as `unowned`.
    std::vector<Written> refused;
} game;

int requested = 0;

void HandOver() {
    for (const Callback<>& prepare : std::exchange(game.preparations, {})) prepare();
    if (game.thisFrame.empty()) return;
    requested += static_cast<int>(game.thisFrame.size());
    WritingThread::Step step = std::exchange(game.thisFrame, {});
    if (game.stopped) return;
    if (WritingThread* const live = Live()) {
        live->HandOver(std::move(step));
        return;
    }
    // Nobody started the thread; the caller waits instead.
    if (std::string failure = WritingThread::WriteNow(step); !failure.empty()) Log::Error("{}", failure);
}

}  // namespace

void Start(const fs::path& folder) {
    if (WritingThread* const live = Live()) {
        Flush();
        // What failed before is read again, and must not be written over it later.
        live->Forget();
        game = {.triesSeen = live->Tries().tries};
    } else {
        game = {};
    }
    const SaveFolder::Claim claim = SaveFolder::Take(folder);
    game.unowned = !claim.owned;
    if (!claim.refusal.empty()) Stop(claim.refusal);
    if (!Live()) {
        writer = new WritingThread;
        writerProcess = getpid();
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
    WritingThread* const live = Live();
    if (!live || game.stopped) return !game.stopped;
    TryFailedAgain();
    WaitForWriting();
    return live->HoldsNothing();
}

bool IsSettled() {
    if (!game.preparations.empty() || !game.thisFrame.empty()) return false;
    WritingThread* const live = Live();
    return !live || live->IsIdle();
}

void TryFailedAgain() {
    if (WritingThread* const live = Live(); live && !game.stopped) live->TryAgain();
}

void WaitForWriting() {
    if (WritingThread* const live = Live()) live->WaitUntilIdle();
}

void WriteOwn(const fs::path& file, std::string content, Written done) {
    if (game.unowned) {
        if (done) game.refused.push_back(std::move(done));
        return;
    }
    WritingThread* const live = Live();
    if (!live) {
        const bool written = Files::Write(file, content);
        if (done) done(written);
        return;
    }
    live->WriteOwn(file, std::move(content), std::move(done));
}

std::optional<std::string> Read(const fs::path& file) {
    if (WritingThread* const live = Live()) {
        if (std::optional<std::string> pending = live->Pending(file)) return pending;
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
    if (WritingThread* const live = Live(); live && live->IsPending(file)) return true;
    return Files::Exists(file);
}

void SetAside(const fs::path& file, std::string_view reason) {
    if (game.unowned) throw FileError("{} is damaged ({}) and is left alone", file.native(), reason);
    Files::SetAside(file, reason);
}

void Stop(std::string_view reason) {
    if (std::exchange(game.stopped, true)) return;
    Log::Error("Nothing will be saved until the game starts again: {}", reason);
    game.thisFrame.clear();
    if (WritingThread* const live = Live()) live->DropSteps();
    if (!std::exchange(game.failing, true)) StartedFailing();
}

bool IsFailing() {
    return game.stopped || game.failing;
}

int RequestedCount() {
    return requested;
}

void BeginFrame() {
    for (const Written& done : std::exchange(game.refused, {})) done(false);
    WritingThread* const live = Live();
    if (!live) return;
    for (auto& [done, written] : live->TakeNotices()) done(written);
    if (game.stopped) return;
    const WritingThread::Outcome outcome = live->Tries();
    if (outcome.tries == game.triesSeen) return;
    game.triesSeen = outcome.tries;
    // The files that the game can do without say so once, and once again when they can be written again.
    if (!outcome.ownFailure.empty() && !game.ownFailing) {
        game.ownFailing = true;
        Log::Error("{}; files beside the saved games are written again when they next change",
                   outcome.ownFailure);
    } else if (outcome.ownFailure.empty() && game.ownFailing) {
        game.ownFailing = false;
        Log::Info("Writing works again");
    }
    if (!outcome.failure.empty() && !game.failing) {
        game.failing = true;
        Log::Error("{}; saving will be tried again with the next change", outcome.failure);
        StartedFailing();
    } else if (outcome.failure.empty() && game.failing) {
        game.failing = false;
        Log::Info("Saving works again");
    }
}

void EndFrame() {
    HandOver();
}

}  // namespace gridlash::SavedFiles
