#pragma once

#include <optional>
#include <string>

#include "frame/core/Singleton.h"
#include "frame/profile/PlayerData.h"
#include "platform/Calendar.h"
#include "platform/CloudGameService.h"

namespace gridlash {

/// Holds the player's profile, keeps it in its file and counts the play time. Whoever changes the profile
/// calls `Save`; nothing is saved by itself. The file is written once at the end of a frame in which anything
/// asked for it. What the player is about to be shown waits for `SavedFiles::IsSettled` first.
class UserPreferences : public Singleton<UserPreferences> {
public:
    static constexpr auto userPreferencesFile = "/userPreferences.dat";
    static constexpr auto CloudSaveName = "Wizard_Dervo";

    static void Describe(Type<UserPreferences>& type);

    /// The "profileKey" setting.
    static std::string DESKey();

    /// For the launch: `Load`, and from then on the play time is counted.
    Routine InitializePlayerData();

    /// Takes the file's profile, or the one fetched by `LoadRemote` if that has been played at least as long.
    Routine Load();

    bool IsLoaded() const { return loadingCompleted; }

    /// A new profile when the file is missing or damaged; a damaged file is set aside first. When only some
    /// values are damaged, those take their defaults, and the file is set aside and replaced by the rest.
    /// A file that cannot be read is a FileError.
    PlayerData LoadFromFile() const;

    void Save();
    std::string GetEncryptedPlayerData() const;

    /// Fetches the cloud's profile for the next `Load`.
    void LoadRemote();

    /// These two save to the cloud only, when signed in and at most once a minute.
    void TestSave();
    void SaveRemote(const std::string& data);

    PlayerData playerData;

private:
    void OnStart() override;

    /// A file that cannot be read gives a new profile, and stops saving so that the file stays as it is.
    PlayerData LoadFromFileOrAfresh() const;
    /// Sets the damaged file aside and writes the mended profile in its place.
    void KeepMended(const PlayerData& profile, const std::string& damage) const;

    void UpdateDateOfPlayerDataSave();
    /// At the end of the frame.
    void WriteProfile();
    /// Hands the profile over; it is written out as text on the writing thread.
    void SaveLocal(Json record) const;

    bool HaveSaveRemotePermission() const;
    void SaveRemotePreferencessData(const std::string& data);
    void CommitOpenedSnapshot(CloudStatus status, const CloudSnapshot& snapshot, const std::string& data);
    void ReadOpenedSnapshot(CloudStatus status, const CloudSnapshot& snapshot);
    void OnSnapshotRead(CloudStatus status, const std::string& text);

    void SetupPlayTimeCoroutine();
    Routine TotalPlayTimeCoroutine();

    bool loadingCompleted = false;
    bool waitingForCloud = false;
    Calendar::LocalTime lastRemoteSaveDate = std::chrono::local_days(std::chrono::year(1900) / 1 / 1);
    /// These three are seconds.
    float remoteSaveInterval = 60;
    int playTimeSaveInterval = 10;
    float playTimeWait = 0;
    std::optional<PlayerData> remoteData;
    bool loading = false;
    bool initialized = false;
};

/// The live profile. Ask again each time: loading replaces what is in it.
inline PlayerData& Profile() {
    return UserPreferences::instance()->playerData;
}

}  // namespace gridlash
