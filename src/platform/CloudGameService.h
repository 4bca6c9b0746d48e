#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace gridlash {

enum class CloudStatus { Success, AuthenticationError, InternalError, BadInputError };

/// Which version of a saved game is kept when two devices have each written one.
enum class ConflictResolution { LongestPlaytime, MostRecentlySaved };

struct CloudConfiguration {
    bool hidePopups = false;
    bool debugLog = true;
};

/// An achievement as the service knows it.
struct CloudAchievement {
    std::string id;
    /// From 0 to 100.
    double percentCompleted = 0;
    /// UTC.
    std::chrono::sys_seconds lastReportedDate;
};

/// What the service shows beside a saved game.
struct SnapshotMetadata {
    std::string description;
    std::chrono::seconds playedTime{0};
};

/// A saved game that has been opened.
struct CloudSnapshot {
    std::string name;
    /// The version that was opened; 0 while nothing has been saved under this name.
    int revision = 0;
    SnapshotMetadata metadata;
};

/// The player's account with a game service: achievements and saved games.
/// Answers come in a later frame.
class CloudGameService {
public:
    virtual ~CloudGameService() = default;

    /// Also makes this the service that the game signs in to.
    virtual void Initialize(const CloudConfiguration& configuration) = 0;

    /// A silent sign-in does not ask the player, so it succeeds only for one who has signed in before.
    virtual void SignIn(Callback<bool> answer, bool silent = false) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    /// Those that have been reported; none when the request fails.
    virtual void LoadAchievements(Callback<const std::vector<CloudAchievement>&> answer) = 0;
    /// The service never lowers an achievement.
    virtual void ReportProgress(const std::string& id, double percent, Callback<bool> answer = {}) = 0;

    /// Reads from the cache or the network. A name that is new opens as an empty saved game.
    virtual void OpenSnapshot(const std::string& name, ConflictResolution resolution,
                              Callback<CloudStatus, const CloudSnapshot&> answer) = 0;
    virtual void ReadSnapshot(const CloudSnapshot& snapshot,
                              Callback<CloudStatus, const std::string&> answer) = 0;
    virtual void CommitSnapshot(const CloudSnapshot& snapshot, const SnapshotMetadata& metadata,
                                const std::string& bytes, Callback<CloudStatus> answer) = 0;

    /// The service's own screens; they answer when they close.
    virtual void ShowAchievements(Callback<CloudStatus> answer) = 0;
    virtual void ShowSavedGames(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                Callback<CloudStatus> answer) = 0;
};

/// The service that the "cloud" setting chooses.
CloudGameService& Cloud();

}  // namespace gridlash
