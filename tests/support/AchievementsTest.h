/*
 * Lets tests start from a stored profile, unlock achievements by key, and compare the manager's
 * records with what was saved. StoreProfile has to come before LaunchIntoEmptyScene.
 */
#pragma once

#include "collections/achievements/AchievementsManager.h"
#include "engine/storage/DES.h"
#include "engine/storage/SavedFiles.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"

namespace gridlash {

/// Names achievements by their keys, such as "a_good_start".
class AchievementsTest : public GameTest {
protected:
    void LaunchIntoEmptyScene() {
        Launch();
        Play("scene Empty");
    }

    static AchievementsManager& Manager() { return *AchievementsManager::instance(); }
    static std::string Id(std::string_view key) { return fmt::format("gl.{}", key); }
    static AchievementSaveData& RecordOf(std::string_view key) {
        // The result is dereferenced unchecked, so the key must name an existing achievement.
        return *Manager().GetAchievementSaveData(Id(key));
    }
    static float Value(std::string_view key) { return RecordOf(key).completionValue; }
    static void Unlock(std::string_view key) { Manager().UnlockAchievement(Id(key)); }
    static PlayerData Saved() {
        // Writing happens on another thread; without the flush, the file could still hold an older
        // state.
        SavedFiles::Flush();
        return UserPreferences::instance()->LoadFromFile();
    }

    /// Puts a profile into the data folder, before the launch.
    void StoreProfile(std::string_view json) {
        // The game must get the same key that encrypts the file below, or it could not read the
        // profile.
        options.settings.emplace_back("profileKey=TestKey1");
        WriteTestFile(options.dataFolder / "userPreferences.dat", DES::EncryptToBase64(json, "TestKey1"));
    }
};

}  // namespace gridlash
