/*
 * Unlocks one achievement once a search of the scene finds no DestructibleBox. Each OnBoxDestroyed
 * event starts a routine that waits boxRemovalSeconds before searching, because the box that
 * raised the event can still be found at that moment. The controller retires if the achievement is
 * already unlocked when it is created, or as soon as it has granted it.
 */
#include "collections/achievements/LevelHard23AchievementController.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/CloudAchievementIds.h"
#include "frame/core/GameActions.h"
#include "gameplay/props/DestructibleBox.h"

namespace gridlash {

using CloudAchievementIds::achievement_master_of_disaster;

namespace {

/// A box says that it is smashed before its object has left the scene.
constexpr float boxRemovalSeconds = 0.1f;

}  // namespace

void LevelHard23AchievementController::OnCreate() {
    const auto* data =
        AchievementsManager::instance()->GetAchievementSaveData(achievement_master_of_disaster);
    if (data && data->IsUnlocked()) Retire();
}

void LevelHard23AchievementController::OnEnable() {
    GameActions::OnBoxDestroyed.Add({this, &LevelHard23AchievementController::OnBoxDestroyed});
}

void LevelHard23AchievementController::OnDisable() {
    GameActions::OnBoxDestroyed.Remove({this, &LevelHard23AchievementController::OnBoxDestroyed});
}

void LevelHard23AchievementController::OnBoxDestroyed() {
    StartRoutine(WaitForBoxObjectDestruction());
}

Routine LevelHard23AchievementController::WaitForBoxObjectDestruction() {
    co_await Seconds(boxRemovalSeconds);
    CheckIfAllBoxesAreDestroyed();
}

void LevelHard23AchievementController::CheckIfAllBoxesAreDestroyed() {
    if (Scene::Find<DestructibleBox>()) return;
    AchievementsManager::instance()->UnlockAchievement(achievement_master_of_disaster);
    Log::Info("Achievement Unlocked");
    Retire();
}

void LevelHard23AchievementController::Retire() {
    // Boxes smashed close together each have a routine waiting. Without this stop, a later one
    // would also find no box and unlock again.
    StopAllRoutines();
    Remove();
}

}  // namespace gridlash
