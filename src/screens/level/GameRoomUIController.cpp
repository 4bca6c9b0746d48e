/*
 * Creates the shots row and the level status bar from one template, then fills or removes the bar
 * according to the game mode. InitializeStatusBar searches the instance that OnCreate makes, so it
 * can only be called after that.
 */
#include "screens/level/GameRoomUIController.h"

#include "collections/skins/SkinsButton.h"

namespace gridlash {

void GameRoomUIController::Describe(Type<GameRoomUIController>& type) {
    type.Extends<LevelScreen>();
    type.Required("BulletsAndStatusList", &GameRoomUIController::BulletsAndStatusList);
    type.Field("skinsButton", &GameRoomUIController::skinsButton);
    type.Field("showSkinsAfterLevel", &GameRoomUIController::showSkinsAfterLevel);
}

void GameRoomUIController::OnCreate() {
    bulletsAndStatusInstance = &BulletsAndStatusList.Create({&Owner()});
    bullets = bulletsAndStatusInstance->GetInChildren<UI_BulletsList>();
}

void GameRoomUIController::InitializeStatusBar(GameMode gameMode, int levelsInSequence, int levelNumber) {
    levelStatus = bulletsAndStatusInstance->GetInChildren<UI_LevelStatusList>();
    // Leaves at once, so that a bar being destroyed is not filled as well.
    if (gameMode != GameMode::Standard) return levelStatus->Owner().Destroy();
    levelStatus->Initialize(levelsInSequence);
    levelStatus->SetLevelAsActive(levelNumber);
}

}  // namespace gridlash
