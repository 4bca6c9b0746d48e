#pragma once

#include "collections/achievements/AchievementsLibrary.h"
#include "collections/achievements/AchievementsSaveLoadService.h"
#include "engine/core/Asset.h"
#include "frame/core/Singleton.h"
#include "platform/CloudGameService.h"

namespace gridlash {

/// Owns the progress on achievements, announces completions and keeps the cloud game service informed.
/// An id without a record is logged and ignored, and a completed achievement never changes again.
class AchievementsManager : public Singleton<AchievementsManager> {
public:
    static void Describe(Type<AchievementsManager>& type);

    /// Loads the records; for a player who is signed in, goes on to merge them with the service's.
    void Initialize();

    void ProgressAchievement(std::string_view id, float value);
    void SetAchievementProgress(std::string_view id, float value);
    void UnlockAchievement(std::string_view id);
    void RevealAchievement(std::string_view id);

    AchievementSaveData* GetAchievementSaveData(std::string_view id) const;
    int GetUnlockedAchievementsCount() const;
    int GetTotalAchievementsCount() const { return static_cast<int>(saveData.size()); }

    /// Writes the profile if a change is waiting.
    void SaveProgress(bool force);
    /// Reports again whatever has changed since the service last heard of it.
    void SyncAchievementsWithCloud();

    /// For developers; these two neither report nor save.
    void UnlockAll();
    void ResetAll();

    Asset<AchievementsLibrary> achievementsLibrary;
    Signal<const AchievementSaveData&, const AchievementDefinition&> OnAchivementUnlock;
    /// In the order of the definitions.
    std::vector<std::pair<std::string, AchievementSaveData*>> SaveDataForId;
    bool achievementsLoaded = false;
    /// Never raised for a player who is not signed in.
    Signal<> OnAchievementsLoadedFromCloud;

private:
    void OnCreate() override;
    void LogCompletion(const AchievementSaveData& data, const AchievementDefinition& definition);

    void MergeWithCloud(const std::vector<CloudAchievement>& remote);
    void ReportNewerProgress(const std::vector<CloudAchievement>& remote);
    void CreateMissingRecords();
    void IndexRecords();

    AchievementSaveData* Find(std::string_view id) const;
    /// None when it is completed.
    AchievementSaveData* OpenRecord(std::string_view id) const;
    void ChangeProgress(AchievementSaveData& data, float value);
    void PublishChange(AchievementSaveData& data);

    std::unique_ptr<IAchievementsSaveLoadService> saveLoadService;
    AchievementRecords saveData;
    bool needSave = false;
};

}  // namespace gridlash
