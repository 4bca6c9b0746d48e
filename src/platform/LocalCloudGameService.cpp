/*
 * Plays the part of a game service with one JSON file as the account. Requests on the account go
 * through Serve, which reads the file, runs the request on the parsed account and hands the text
 * over for writing if it changed. AnswerOnceStored then holds answers back until the latest
 * handed-over version has been written or has failed, so it must be called after Serve; loading
 * achievements and reading a snapshot answer without that wait. The signedIn flag gates everything
 * in Serve, and the shared Storing record links requests to their writes.
 */
#include "platform/LocalCloudGameService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Later.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/storage/Base64.h"
#include "engine/storage/SavedFiles.h"
#include "platform/Device.h"
#include "platform/Journal.h"

namespace gridlash {

namespace {

constexpr double fullPercent = 100;

// Describe ties each field to its key in the account file, so a changed key no longer matches
// accounts already stored.
struct StoredAchievement {
    static void Describe(Type<StoredAchievement>& type) {
        type.Field("percent", &StoredAchievement::percent);
        type.Field("reportedAt", &StoredAchievement::reportedAt);
    }

    double percent = 0;
    /// Seconds since 1970.
    std::int64_t reportedAt = 0;
};

/// One version of a saved game.
struct StoredVersion {
    static void Describe(Type<StoredVersion>& type) {
        type.Field("revision", &StoredVersion::revision);
        type.Field("description", &StoredVersion::description);
        type.Field("playedSeconds", &StoredVersion::playedSeconds);
        type.Field("base64", &StoredVersion::base64);
    }

    int revision = 0;
    std::string description;
    std::int64_t playedSeconds = 0;
    std::string base64;
};

// The values are taken and captured by copy, because the request's own locals are gone when the
// answer runs.
template <class... Args, class... Values>
void AnswerLater(Callback<Args...> answer, Values... values) {
    Later([=] { answer(values...); });
}

}  // namespace

struct LocalCloudGameService::Account {
    static void Describe(Type<Account>& type) {
        type.Field("achievements", &Account::achievements);
        type.Field("snapshots", &Account::snapshots);
        type.Field("lastRevision", &Account::lastRevision);
    }

    std::map<std::string, StoredAchievement> achievements;
    /// The versions of each saved game, the newest last. More than one is a conflict.
    std::map<std::string, std::vector<StoredVersion>> snapshots;
    // Counts commits across all saved games. The first one gets 1, which leaves 0 to mean that
    // nothing has been saved.
    int lastRevision = 0;
};

void LocalCloudGameService::Initialize(const CloudConfiguration& configuration) {
    Journal::Record("cloud", fmt::format("initialize hidePopups={} debugLog={}", configuration.hidePopups,
                                         configuration.debugLog));
}

void LocalCloudGameService::SignIn(Callback<bool> answer, bool silent) {
    Journal::Record("cloud", "sign-in");
    Later([this, answer = std::move(answer), silent] {
        // Without an account file this is always false. Otherwise a player who is signed in stays
        // so, an open sign-in succeeds, and a silent one needs the file to exist, as the sign of
        // earlier use. The deferred step holds a bare this, so the service must outlive it.
        signedIn = accountFile && (signedIn || !silent || SavedFiles::Exists(*accountFile));
        answer(signedIn);
    });
}

void LocalCloudGameService::SignOut() {
    Journal::Record("cloud", "sign-out");
    signedIn = false;
}

void LocalCloudGameService::LoadAchievements(Callback<const std::vector<CloudAchievement>&> answer) {
    Journal::Record("cloud", "load-achievements");
    std::vector<CloudAchievement> achievements;
    // The status is dropped on purpose of the signature, which has no place for it: a failed
    // request leaves the list empty.
    Serve([&](Account& account) {
        for (const auto& [id, stored] : account.achievements) {
            const std::chrono::sys_seconds reportedAt{std::chrono::seconds(stored.reportedAt)};
            // A percentage in the file may lie outside the range that ReportProgress accepts; a
            // stored 130 is handed out as 100.
            achievements.push_back({id, std::clamp(stored.percent, 0.0, fullPercent), reportedAt});
        }
        return CloudStatus::Success;
    });
    AnswerLater(std::move(answer), std::move(achievements));
}

void LocalCloudGameService::ReportProgress(const std::string& id, double percent, Callback<bool> answer) {
    Journal::Record("cloud", fmt::format("report {} {:g}", id, percent));
    const CloudStatus status = Serve([&](Account& account) {
        // NaN needs its own test, since both comparisons are false for it. Refusing comes before
        // the lookup below, which would add an entry for the id.
        if (std::isnan(percent) || percent < 0 || percent > fullPercent) return CloudStatus::BadInputError;
        StoredAchievement& stored = account.achievements[id];
        // With 60 stored, a report of 40 leaves 60 in place, yet the date below still moves to
        // now.
        stored.percent = std::max(stored.percent, percent);
        stored.reportedAt = std::chrono::system_clock::to_time_t(Device::Now());
        return CloudStatus::Success;
    });
    AnswerOnceStored(
        status, [answer = std::move(answer)](CloudStatus stored) { answer(stored == CloudStatus::Success); });
}

void LocalCloudGameService::OpenSnapshot(const std::string& name, ConflictResolution resolution,
                                         Callback<CloudStatus, const CloudSnapshot&> answer) {
    Journal::Record("cloud", fmt::format("open {} {}", name, NameOf(resolution)));
    CloudSnapshot snapshot{name};
    const CloudStatus status = Serve([&](Account& account) {
        // A new name gets an empty list here, and the answer is the snapshot prepared above, with
        // revision 0.
        std::vector<StoredVersion>& versions = account.snapshots[name];
        if (versions.empty()) return CloudStatus::Success;

        // A copy, because the assignment below destroys the list it came from. If revision 4 has
        // 300 seconds played and revision 5 has 120, LongestPlaytime keeps 4 and MostRecentlySaved
        // keeps 5; the other is dropped from the account. On equal playtimes the older one wins.
        const StoredVersion kept = resolution == ConflictResolution::LongestPlaytime
                                       ? std::ranges::max(versions, {}, &StoredVersion::playedSeconds)
                                       : versions.back();
        versions = {kept};
        snapshot = {name, kept.revision, {kept.description, std::chrono::seconds(kept.playedSeconds)}};
        return CloudStatus::Success;
    });
    AnswerOnceStored(status, [answer = std::move(answer), snapshot = std::move(snapshot)](
                                 CloudStatus stored) { answer(stored, snapshot); });
}

void LocalCloudGameService::ReadSnapshot(const CloudSnapshot& snapshot,
                                         Callback<CloudStatus, const std::string&> answer) {
    Journal::Record("cloud", fmt::format("read {}", snapshot.name));
    std::string bytes;
    const CloudStatus status = Serve([&](Account& account) {
        // Nothing was saved under this name when it was opened, so reading succeeds with empty
        // bytes.
        if (snapshot.revision == 0) return CloudStatus::Success;
        const std::vector<StoredVersion>& versions = account.snapshots[snapshot.name];
        const auto opened = std::ranges::find(versions, snapshot.revision, &StoredVersion::revision);
        // The opened version can be gone by now, replaced by a commit or dropped when a conflict
        // was resolved.
        if (opened == versions.end()) return CloudStatus::BadInputError;
        bytes = Base64::Decode(opened->base64);
        return CloudStatus::Success;
    });
    AnswerLater(std::move(answer), status, std::move(bytes));
}

void LocalCloudGameService::CommitSnapshot(const CloudSnapshot& snapshot, const SnapshotMetadata& metadata,
                                           const std::string& bytes, Callback<CloudStatus> answer) {
    Journal::Record("cloud", fmt::format("commit {} played={}s {}", snapshot.name,
                                         metadata.playedTime.count(), metadata.description));
    const CloudStatus status = Serve([&](Account& account) {
        std::vector<StoredVersion>& versions = account.snapshots[snapshot.name];
        // A commit replaces the version it was based on. If two are based on revision 3, the first
        // removes 3 and adds 4; the second finds no 3 to remove and adds 5, so 4 and 5 stay side
        // by side until the next OpenSnapshot.
        std::erase_if(versions,
                      [&](const StoredVersion& version) { return version.revision == snapshot.revision; });
        versions.push_back({++account.lastRevision, metadata.description, metadata.playedTime.count(),
                            Base64::Encode(bytes)});
        return CloudStatus::Success;
    });
    AnswerOnceStored(status, std::move(answer));
}

void LocalCloudGameService::ShowAchievements(Callback<CloudStatus> answer) {
    Journal::Record("cloud", "show-achievements");
    // The status is taken now, so signing out before the answer arrives does not change it.
    AnswerLater(std::move(answer), SignInStatus());
}

void LocalCloudGameService::ShowSavedGames(const std::string& title, int maxShown, bool allowCreate,
                                           bool allowDelete, Callback<CloudStatus> answer) {
    Journal::Record("cloud", fmt::format("show-saved-games {} max={} create={} delete={}", title, maxShown,
                                         allowCreate, allowDelete));
    AnswerLater(std::move(answer), SignInStatus());
}

CloudStatus LocalCloudGameService::Serve(const std::function<CloudStatus(Account&)>& request) {
    // This also protects the uses of *accountFile below: signedIn becomes true only when there is
    // a file.
    if (!signedIn) return CloudStatus::AuthenticationError;
    try {
        const std::string before = SavedFiles::Read(*accountFile).value_or("{}");
        auto account = ParseRecord<Account>(before);
        const CloudStatus status = request(account);
        const std::string after = ToJson(account).Dump();
        // Comparing the texts spares a write when the request changed nothing. The request's
        // status plays no part, so changes made before a refusal would be written too.
        if (after != before) {
            // Counted before the write is handed over, so the callback can tell whether a newer
            // version has followed. If 4 and 5 are handed over, the callback for 4 returns early
            // and the one for 5 answers everyone waiting.
            const int version = ++storing->handedOver;
            // Holds the record weakly, as the write may finish after the service is gone.
            SavedFiles::WriteOwn(*accountFile, after, [weak = std::weak_ptr(storing), version](bool stored) {
                const std::shared_ptr<Storing> waiting = weak.lock();
                // A version replaced before it was written lives on in the one that replaced it.
                if (!waiting || version != waiting->handedOver) return;
                // The version is settled and the list emptied before any answer runs, since an
                // answer may make a new request that adds to the list.
                waiting->settled = version;
                for (const auto& answer : std::exchange(waiting->answers, {})) answer(stored);
            });
        }
        return status;
    } catch (const FatalError& error) {
        // A FatalError from reading, parsing or the request itself ends here, so the caller gets a
        // status instead of an exception.
        Log::Error("Cloud game service: {}: {}", accountFile->native(), error.what());
        return CloudStatus::InternalError;
    }
}

void LocalCloudGameService::AnswerOnceStored(CloudStatus status, std::function<void(CloudStatus)> answer) {
    auto told = [status, answer = std::move(answer)](bool stored) {
        // Only a success can be turned into a failure by the write; a request that was refused
        // keeps its own status.
        answer(status == CloudStatus::Success && !stored ? CloudStatus::InternalError : status);
    };
    // Equal counts mean that no write is outstanding. Otherwise even a request that changed
    // nothing, or was refused, waits in line behind the pending write, which keeps these answers
    // in order.
    if (storing->settled == storing->handedOver) {
        Later([told = std::move(told)] { told(true); });
    } else {
        storing->answers.push_back(std::move(told));
    }
}

CloudStatus LocalCloudGameService::SignInStatus() const {
    return signedIn ? CloudStatus::Success : CloudStatus::AuthenticationError;
}

}  // namespace gridlash
