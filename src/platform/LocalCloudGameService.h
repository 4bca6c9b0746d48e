#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CloudGameService.h"

namespace gridlash {

/// The desktop's game service: the account is a JSON file, and every call goes into the journal.
/// Two commits based on one version of a saved game are both kept, as a conflict for the next opening.
class LocalCloudGameService : public CloudGameService {
public:
    /// Without a file there is no account, and signing in fails.
    explicit LocalCloudGameService(std::optional<std::filesystem::path> accountFile)
        : accountFile(std::move(accountFile)) {}

    void Initialize(const CloudConfiguration& configuration) override;
    void SignIn(Callback<bool> answer, bool silent) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn; }

    void LoadAchievements(Callback<const std::vector<CloudAchievement>&> answer) override;
    void ReportProgress(const std::string& id, double percent, Callback<bool> answer) override;

    void OpenSnapshot(const std::string& name, ConflictResolution resolution,
                      Callback<CloudStatus, const CloudSnapshot&> answer) override;
    void ReadSnapshot(const CloudSnapshot& snapshot,
                      Callback<CloudStatus, const std::string&> answer) override;
    void CommitSnapshot(const CloudSnapshot& snapshot, const SnapshotMetadata& metadata,
                        const std::string& bytes, Callback<CloudStatus> answer) override;

    void ShowAchievements(Callback<CloudStatus> answer) override;
    void ShowSavedGames(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                        Callback<CloudStatus> answer) override;

private:
    struct Account;

    /// Answers that wait for the account to be on the disk, each told whether it got there.
    struct Storing {
        std::vector<std::function<void(bool)>> answers;
        /// Counts the versions of the account handed over to be written; only the last one's fate counts.
        int handedOver = 0;
        /// The last version whose fate is known.
        int settled = 0;
    };

    /// Runs a request on the stored account, and hands over what it has changed to be written.
    CloudStatus Serve(const std::function<CloudStatus(Account&)>& request);
    /// Answers a request once the account that it saw is on the disk: a success that could not be stored is
    /// an internal error, as a service whose storage fails would answer. With nothing left to write, the
    /// request is answered as it went, whatever befell an earlier one.
    void AnswerOnceStored(CloudStatus status, std::function<void(CloudStatus)> answer);
    CloudStatus SignInStatus() const;

    std::optional<std::filesystem::path> accountFile;
    bool signedIn = false;
    std::shared_ptr<Storing> storing = std::make_shared<Storing>();
};

}  // namespace gridlash
