/*
 * Keeps one progress record per achievement and passes changes on to the cloud service, to
 * listeners and to the profile. OnCreate loads and validates the definitions; Initialize then
 * loads the saved records, adds those known only to the cloud, creates empty ones for the rest and
 * builds the index. Later changes to progress go through OpenRecord, which filters out unknown and
 * completed achievements, and end in PublishChange. That marks the data as unsaved, and
 * SaveProgress does the writing.
 */
#include "collections/achievements/AchievementsManager.h"

#include <algorithm>
#include <cmath>

#include "collections/achievements/AchievementsEventHandler.h"
#include "frame/core/GameActions.h"

namespace gridlash {

namespace {

/// A count that has been a percentage comes back a hair off, and would then need one step too many.
float ProgressFromPercent(double percent, float valueToUnlock) {
    // With 10 to unlock, 70 percent gives about 7 and is rounded to exactly 7. With 3 to unlock,
    // 50 percent gives 1.5, which is not close to a whole number and stays as it is. Anything
    // above 100 percent is held at valueToUnlock.
    const float value = Clamp01(static_cast<float>(percent) * 0.01f) * valueToUnlock;
    return Approximately(value, std::round(value)) ? std::round(value) : value;
}

void Report(const AchievementSaveData& data) {
    Cloud().ReportProgress(data.GPGSId, data.CompletionPercent());
}

}  // namespace

void AchievementsManager::Describe(Type<AchievementsManager>& type) {
    type.State("achievementsLibrary", &AchievementsManager::achievementsLibrary);
    type.State("saveData", &AchievementsManager::saveData);
    type.State("needSave", &AchievementsManager::needSave);
    type.State("achievementsLoaded", &AchievementsManager::achievementsLoaded);
    type.State("unlockedCount", &AchievementsManager::GetUnlockedAchievementsCount);
    type.Operation("SaveProgress", &AchievementsManager::SaveProgress);
    type.Operation("SyncAchievementsWithCloud", &AchievementsManager::SyncAchievementsWithCloud);
    type.Operation("UnlockAll", &AchievementsManager::UnlockAll);
    type.Operation("ResetAll", &AchievementsManager::ResetAll);
}

void AchievementsManager::OnCreate() {
    achievementsLibrary = Asset<AchievementsLibrary>::Load(AchievementsLibrary::resourcePath);
    Within(fmt::format("{}.json", AchievementsLibrary::resourcePath),
           [&] { achievementsLibrary->Validate(); });
    saveLoadService = std::make_unique<AchievementsSaveLoadService>();
    // Called for its effect alone; the returned handler is not used here.
    AchievementsEventHandler::instance();
    OnAchivementUnlock.Add({this, &AchievementsManager::LogCompletion});
}

void AchievementsManager::LogCompletion(const AchievementSaveData&, const AchievementDefinition& definition) {
    Log::Info("<color=#d900ff>[ACHIEVEMENT]</color> Achievement Completed: {}", definition.GPGSName);
}

void AchievementsManager::Initialize() {
    // The saved records must be in place before the merge, which decides by their presence what to
    // take from the cloud.
    saveLoadService->Load(saveData);
    if (Cloud().IsSignedIn()) {
        Cloud().LoadAchievements({this, &AchievementsManager::MergeWithCloud});
    } else {
        // An empty list takes a player without a sign-in along the same path, so missing records
        // and the index are still made.
        MergeWithCloud({});
    }
}

void AchievementsManager::MergeWithCloud(const std::vector<CloudAchievement>& remote) {
    for (const CloudAchievement& achievement : remote) {
        // A local record wins whatever the cloud says: 20 percent here stays 20 even if the
        // service has 80. If the service lists an id twice, the first entry counts.
        if (Find(achievement.id)) continue;
        const AchievementDefinition* definition =
            achievementsLibrary->GetAchievementDefinition(achievement.id);
        if (!definition) continue;
        saveData.push_back(definition->CreateSaveData());
        // Written directly rather than through ChangeProgress, so restoring old progress neither
        // announces a completion again nor reports back what the service just told us.
        saveData.back()->completionValue =
            ProgressFromPercent(achievement.percentCompleted, definition->valueToUnlock);
    }
    // Must follow the loop above: empty records made earlier would be found there, and the cloud's
    // progress would be passed over.
    CreateMissingRecords();
    SyncAchievementsWithCloud();
    IndexRecords();
}

void AchievementsManager::CreateMissingRecords() {
    for (const AchievementDefinition& definition : achievementsLibrary->achievementsList) {
        // Uses Find because a missing record is normal here and should not log an error.
        if (!Find(definition.GPGSId)) saveData.push_back(definition.CreateSaveData());
    }
}

void AchievementsManager::IndexRecords() {
    SaveDataForId.clear();
    for (const AchievementDefinition& definition : achievementsLibrary->achievementsList) {
        // The pointers lead to the records themselves, which the shared pointers in saveData keep
        // alive, so they stay valid when that vector grows.
        SaveDataForId.emplace_back(definition.GPGSId, GetAchievementSaveData(definition.GPGSId));
    }
    for (const auto& data : saveData) {
        // Such a record is left out of the index but stays in saveData.
        if (std::ranges::count(achievementsLibrary->achievementsList, data->GPGSId,
                               &AchievementDefinition::GPGSId) == 0) {
            Log::Warning("[ACHIEVEMENTS] The saved achievement {} has no definition; skipped", data->GPGSId);
        }
    }
}

void AchievementsManager::SyncAchievementsWithCloud() {
    if (Cloud().IsSignedIn()) {
        Cloud().LoadAchievements({this, &AchievementsManager::ReportNewerProgress});
    } else {
        achievementsLoaded = true;
    }
}

void AchievementsManager::ReportNewerProgress(const std::vector<CloudAchievement>& remote) {
    for (const CloudAchievement& achievement : remote) {
        const AchievementSaveData* data = Find(achievement.id);
        // Ids without a local record are passed over, and so are records that have not changed
        // since the service's last report.
        if (data && data->ChangedAfter(achievement.lastReportedDate)) Report(*data);
    }
    // Set before the signal, because listeners such as AchievmentsButton check the flag and do
    // nothing while it is false.
    achievementsLoaded = true;
    OnAchievementsLoadedFromCloud();
}

void AchievementsManager::ProgressAchievement(std::string_view id, float value) {
    if (AchievementSaveData* data = OpenRecord(id)) ChangeProgress(*data, data->completionValue + value);
}

void AchievementsManager::SetAchievementProgress(std::string_view id, float value) {
    // Replaces the value instead of adding to it, so a smaller number moves progress back.
    if (AchievementSaveData* data = OpenRecord(id)) ChangeProgress(*data, value);
}

void AchievementsManager::UnlockAchievement(std::string_view id) {
    if (AchievementSaveData* data = OpenRecord(id)) {
        data->Unlock();
        PublishChange(*data);
    }
}

void AchievementsManager::RevealAchievement(std::string_view id) {
    // Skips OpenRecord, so a completed achievement can be revealed too.
    if (AchievementSaveData* data = GetAchievementSaveData(id)) {
        data->revealed = true;
        data->UpdateProgressDate();
        GameActions::OnAchievementRevelead();
    }
}

void AchievementsManager::ChangeProgress(AchievementSaveData& data, float value) {
    data.completionValue = value;
    if (Cloud().IsSignedIn()) Log::Info("Reporting achievemenet progress");
    PublishChange(data);
}

void AchievementsManager::PublishChange(AchievementSaveData& data) {
    data.UpdateProgressDate();
    if (Cloud().IsSignedIn()) Report(data);
    // Callers come here with a record from OpenRecord, which was not yet completed. If it is
    // completed now, this change did it, so the signal does not repeat for later events.
    if (data.IsUnlocked()) {
        if (const auto* definition = achievementsLibrary->GetAchievementDefinition(data.GPGSId)) {
            OnAchivementUnlock(data, *definition);
        }
    }
    needSave = true;
}

AchievementSaveData* AchievementsManager::Find(std::string_view id) const {
    // A linear search that reads GPGSId through each shared pointer. It gives null without
    // logging, for callers that expect gaps.
    const auto found = std::ranges::find(saveData, id, &AchievementSaveData::GPGSId);
    return found != saveData.end() ? found->get() : nullptr;
}

AchievementSaveData* AchievementsManager::GetAchievementSaveData(std::string_view id) const {
    AchievementSaveData* data = Find(id);
    if (!data) Log::Error("[ACHIEVEMENTS] Couldn't find achievement with given Id: {}.", id);
    return data;
}

AchievementSaveData* AchievementsManager::OpenRecord(std::string_view id) const {
    AchievementSaveData* data = GetAchievementSaveData(id);
    // Null has two causes: an unknown id, already logged, or a completed achievement, which is
    // routine and stays silent.
    return data && !data->IsUnlocked() ? data : nullptr;
}

int AchievementsManager::GetUnlockedAchievementsCount() const {
    return static_cast<int>(std::ranges::count_if(saveData, &AchievementSaveData::IsUnlocked));
}

void AchievementsManager::SaveProgress(bool force) {
    if (!needSave && !force) return;
    saveLoadService->Save(saveData);
    // Cleared after the write, so an exception from Save leaves the change marked as waiting.
    needSave = false;
}

void AchievementsManager::UnlockAll() {
    // Goes around PublishChange, so OnAchivementUnlock is not raised and counts already on screen
    // are not refreshed by it.
    for (const auto& data : saveData) data->Unlock();
}

void AchievementsManager::ResetAll() {
    for (const auto& data : saveData) data->Reset();
}

}  // namespace gridlash
