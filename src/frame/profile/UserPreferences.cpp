/*
 * Moves the player's profile between memory, its encrypted file and the cloud. A load reads the
 * file, compares it with a cloud profile fetched earlier and keeps the one with more play time. A
 * save is only a request until the end of the frame, when the profile is dated, turned into a
 * record and handed over for writing. Cloud calls answer through callbacks, so `LoadRemote` must
 * have finished before `Load` can use its result.
 */
#include "frame/profile/UserPreferences.h"

#include "engine/core/Log.h"
#include "engine/storage/DES.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/GameActions.h"
#include "frame/profile/EncryptedFile.h"
#include "frame/profile/KeySetting.h"
#include "platform/Device.h"

namespace gridlash {

namespace {

std::filesystem::path ProfilePath() {
    // Joined as text because the file name begins with a slash: the path operator would take it
    // for an absolute path and drop the folder.
    return Device::DataFolder().native() + UserPreferences::userPreferencesFile;
}

std::string LocalTimeAsText() {
    return Calendar::Format(Calendar::LocalNow());
}

}  // namespace

void UserPreferences::Describe(Type<UserPreferences>& type) {
    type.Field("remoteSaveInterval", &UserPreferences::remoteSaveInterval);
    type.Field("playTimeSaveInterval", &UserPreferences::playTimeSaveInterval);
    type.State("playerData", &UserPreferences::playerData);
    type.State("loadingCompleted", &UserPreferences::loadingCompleted);
    type.State("waitingForCloud", &UserPreferences::waitingForCloud);
    type.State("remoteData", &UserPreferences::remoteData);
    type.State("loading", &UserPreferences::loading);
    type.State("initialized", &UserPreferences::initialized);
    type.Operation("Load", &UserPreferences::Load);
    type.Operation("Save", &UserPreferences::Save);
    type.Operation("LoadRemote", &UserPreferences::LoadRemote);
    type.Operation("TestSave", &UserPreferences::TestSave);
}

std::string UserPreferences::DESKey() {
    return KeySetting("profileKey");
}

// Gives the game a profile where the launch routine has not begun. Once it has, loading here could
// replace the profile that `Load` chose.
void UserPreferences::OnStart() {
    if (!initialized) playerData = LoadFromFileOrAfresh();
}

Routine UserPreferences::InitializePlayerData() {
    // Set before the first wait, so that `OnStart` already sees it while the load is under way.
    initialized = true;
    co_await Load();
    // Only after the load, or the first ticks could go to a profile that is about to be replaced.
    SetupPlayTimeCoroutine();
}

Routine UserPreferences::Load() {
    loadingCompleted = false;
    waitingForCloud = true;

    PlayerData local = LoadFromFileOrAfresh();
    // Strictly longer, so a tie goes to the cloud: with 1:0:0 on both sides the remote profile is
    // taken. Without a remote profile the local one is used whatever its time.
    if (!remoteData || local.totalPlayTime > remoteData->totalPlayTime) {
        Log::Info("[LOAD GAME] Loaded local data");
        playerData = std::move(local);
    } else {
        Log::Info("[LOAD GAME] Loaded remote data");
        playerData = std::move(*remoteData);
    }
    // An optional still holds a value after being moved from. Without the reset, the next `Load`
    // would compare the file with that emptied profile.
    remoteData.reset();
    loadingCompleted = true;
    co_return;
}

// A missing file and a damaged one both end at the bottom with a new profile. A FileError passes
// through to the caller, and so does the FatalError of a bad key, so neither gets the file set
// aside.
PlayerData UserPreferences::LoadFromFile() const {
    if (const auto text = Files::Read(ProfilePath())) {
        try {
            std::vector<std::string> replaced;
            PlayerData profile = ParseRecord<PlayerData>(DES::DecryptFromBase64(*text, DESKey()), &replaced);
            // `replaced` names the values that took their defaults. An empty list means the file
            // was read whole and can stay where it is.
            if (!replaced.empty()) KeepMended(profile, DescribeMended(replaced));
            return profile;
        } catch (const ContentError& error) {
            SavedFiles::SetAside(ProfilePath(), error.what());
        }
    }
    Log::Info("Local User Preferences doesn't exists");
    return {};
}

// The mended profile takes the file's place, or the next load would mend it again. Where the folder cannot
// be written, the game goes on with the mended profile and saves nothing.
void UserPreferences::KeepMended(const PlayerData& profile, const std::string& damage) const {
    try {
        // Must come before the write, which goes to the same path and would otherwise overwrite
        // the damaged file.
        SavedFiles::SetAside(ProfilePath(), damage);
        SaveLocal(ToJson(profile));
    } catch (const FileError& error) {
        SavedFiles::Stop(error.what());
    }
}

PlayerData UserPreferences::LoadFromFileOrAfresh() const {
    // What was saved before is in the file, even when the end of the frame has not come yet.
    SavedFiles::Flush();
    try {
        return LoadFromFile();
    } catch (const FileError& error) {
        SavedFiles::Stop(error.what());
        return {};
    }
}

// Only registers the request. The profile is read when `WriteProfile` runs, so changes made later
// in the same frame are saved too.
void UserPreferences::Save() {
    SavedFiles::PrepareAtEndOfFrame({this, &UserPreferences::WriteProfile});
}

void UserPreferences::WriteProfile() {
    // The date goes in first, or the record would carry that of the save before.
    UpdateDateOfPlayerDataSave();
    // The record is made here, in full, so the writing thread works on its own data while the game
    // goes on changing `playerData`.
    SaveLocal(ToJson(playerData));
}

// The same form and key as the local file. `OnSnapshotRead` undoes exactly these steps, so the two
// must change together.
std::string UserPreferences::GetEncryptedPlayerData() const {
    return DES::EncryptToBase64(ToJson(playerData).Dump(), DESKey());
}

void UserPreferences::UpdateDateOfPlayerDataSave() {
    playerData.saveDate = LocalTimeAsText();
}

void UserPreferences::SaveLocal(Json record) const {
    SavedFiles::Write(ProfilePath(), EncryptedFile::Encrypted(std::move(record), DESKey()));
}

void UserPreferences::TestSave() {
    UpdateDateOfPlayerDataSave();
    SaveRemote(GetEncryptedPlayerData());
}

void UserPreferences::SaveRemote(const std::string& data) {
    if (HaveSaveRemotePermission()) SaveRemotePreferencessData(data);
}

// The last save starts out as a day in 1900, so the first one of a session is not held back. With
// an interval of 60, a save after 59.5 seconds is refused and one after 60 goes through.
bool UserPreferences::HaveSaveRemotePermission() const {
    const std::chrono::duration<double> sinceLastSave = Calendar::LocalNow() - lastRemoteSaveDate;
    return Cloud().IsSignedIn() && sinceLastSave.count() >= remoteSaveInterval;
}

void UserPreferences::SaveRemotePreferencessData(const std::string& data) {
    // Noted before the outcome is known, so a failed attempt also starts the interval again.
    lastRemoteSaveDate = Calendar::LocalNow();
    if (!Cloud().IsSignedIn()) {
        Log::Info("[SAVE GAME] User not authenticated, remote save failed");
        return;
    }
    // Captures `data` by value, because the answer may come after the caller's string is gone.
    const auto commit = [this, data](CloudStatus status, const CloudSnapshot& snapshot) {
        CommitOpenedSnapshot(status, snapshot, data);
    };
    Cloud().OpenSnapshot(CloudSaveName, ConflictResolution::LongestPlaytime, {this, commit});
}

// The second step of a cloud save. If the snapshot did not open, nothing is committed and the
// attempt ends with a log line.
void UserPreferences::CommitOpenedSnapshot(CloudStatus status, const CloudSnapshot& snapshot,
                                           const std::string& data) {
    if (status != CloudStatus::Success) {
        Log::Info("[SAVE GAME] Cannot open file, status: {}", NameOf(status));
        return;
    }
    Log::Info("[SAVE GAME] Open file succeded");
    const SnapshotMetadata metadata{"Saved game at " + LocalTimeAsText(),
                                    playerData.totalPlayTime.ToTimeSpan()};
    const auto report = [](CloudStatus result) {
        Log::Info("[SAVE GAME] Saved Game with status: {}", NameOf(result));
    };
    Cloud().CommitSnapshot(snapshot, metadata, data, {this, report});
}

// The first of three steps, followed by `ReadOpenedSnapshot` and `OnSnapshotRead`. Wherever the
// chain ends, `waitingForCloud` is cleared; a step that succeeds leaves that to the next one.
void UserPreferences::LoadRemote() {
    if (!Cloud().IsSignedIn()) {
        waitingForCloud = false;
        Log::Info("[LOAD GAME] User not authenticated, remote load failed");
        return;
    }
    Cloud().OpenSnapshot(CloudSaveName, ConflictResolution::MostRecentlySaved,
                         {this, &UserPreferences::ReadOpenedSnapshot});
}

void UserPreferences::ReadOpenedSnapshot(CloudStatus status, const CloudSnapshot& snapshot) {
    if (status != CloudStatus::Success) {
        Log::Info("[LOAD GAME] Failed to open file, status: {}", NameOf(status));
        waitingForCloud = false;
        return;
    }
    Cloud().ReadSnapshot(snapshot, {this, &UserPreferences::OnSnapshotRead});
}

void UserPreferences::OnSnapshotRead(CloudStatus status, const std::string& text) {
    // Cleared before the checks, so that every return below leaves it false.
    waitingForCloud = false;
    if (status != CloudStatus::Success) {
        Log::Info("[LOAD GAME] Failed to read bytes, status: {}", NameOf(status));
        return;
    }
    if (text.empty()) {
        Log::Info("[LOAD GAME] Loaded empty string - returning");
        return;
    }
    try {
        const std::string json = DES::DecryptFromBase64(text, DESKey());
        // Assigned only once decrypting and parsing have succeeded. Damaged text throws before
        // that and leaves `remoteData` as it was. The live profile does not change until the next
        // `Load`.
        remoteData = ParseRecord<PlayerData>(json);
        Log::Info("[LOAD GAME] Loaded game: {}", json);
    } catch (const ContentError& error) {
        Log::Error("[LOAD GAME] The cloud's profile is damaged ({}); ignored", error.what());
    }
}

void UserPreferences::SetupPlayTimeCoroutine() {
    // Must be set before the routine starts: with its default of 0 the routine would add play time
    // without waiting for it.
    playTimeWait = static_cast<float>(playTimeSaveInterval);
    StartRoutine(TotalPlayTimeCoroutine());
}

Routine UserPreferences::TotalPlayTimeCoroutine() {
    while (true) {
        // Waits first and adds afterwards, so only full intervals count: at 10 seconds each, a
        // session of 25 adds 20.
        co_await Seconds(playTimeWait);
        // Reaches the profile through the member each time, so the count goes on in the new
        // profile after another load. The tick itself does not ask for a save.
        playerData.totalPlayTime.AddSeconds(playTimeSaveInterval);
        GameActions::OnClockUpdateTick(playTimeSaveInterval);
    }
}

}  // namespace gridlash
