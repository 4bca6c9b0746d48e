/*
 * Sets a level up and introduces it. OnCreate copies the selection from Globals, subscribes to the
 * game's events, spawns the level and then fills the screen with what the level supplied. OnStart
 * follows with a tutorial or an info panel, and input is locked until that has closed. Without a
 * level to play, OnCreate only raises isGameExiting, and OnStart turns that into a return to the
 * main menu.
 */
#include "frame/flow/GameController.h"

#include <algorithm>

#include "collections/skins/SkinsButton.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "frame/flow/LevelPrefabData.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameplayeHelper.h"
#include "frame/levels/LevelBackgroundManager.h"
#include "frame/levels/LevelsBuilder.h"
#include "gameplay/enemies/EnemiesSkinsSetter.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/goals/BallTarget.h"
#include "gameplay/player/CharacterController.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/end_panels/EndPanelsFactory.h"
#include "screens/level/GameRoomUIController.h"
#include "screens/level/LevelInfoPanel.h"
#include "screens/level/UI_BulletsList.h"
#include "screens/modes/ModeUnlockedFactory.h"

namespace gridlash {
namespace {

constexpr float overlaySeconds = 0.5f;

}  // namespace

void TutorialData::Describe(Type<TutorialData>& type) {
    type.Field("gameMode", &TutorialData::gameMode);
    type.Field("worldId", &TutorialData::worldId);
    type.Field("levelId", &TutorialData::levelId);
    type.Field("tutorialObject", &TutorialData::tutorialObject);
}

void GameController::Describe(Type<GameController>& type) {
    type.Extends<RoomController>();
    type.Required("_gameRoomUI", &GameController::_gameRoomUI);
    type.Required("endPanelsFactory", &GameController::endPanelsFactory);
    type.Field("tutorials", &GameController::tutorials);
    type.Required("skinsSetter", &GameController::skinsSetter);
    type.Required("levelBackground", &GameController::levelBackground);
    type.Field("worldBeginPrefab", &GameController::worldBeginPrefab);
    type.Field("levelInfoPanelPrefabBoss", &GameController::levelInfoPanelPrefabBoss);
    type.Required("awesomeGoalPanel", &GameController::awesomeGoalPanel);
    type.Required("ModeUnlockedFactory", &GameController::ModeUnlockedFactory);
    type.Field("bulletSpritesList", &GameController::bulletSpritesList);
    type.Field("bonusLevelSprite", &GameController::bonusLevelSprite);
    type.State("currentBulletSprites", &GameController::currentBulletSprites);
    type.State("initialBullets", &GameController::initialBullets);
    type.State("initialGoldBullets", &GameController::initialGoldBullets);
    type.State("gameData", &GameController::gameData);
    type.State("characterController", &GameController::characterController);
    type.State("spawnedEnemies", &GameController::spawnedEnemies);
    type.State("spawnedGates", &GameController::spawnedGates);
    type.State("goalPanelInstance", &GameController::goalPanelInstance);
    type.State("CurrentLevelID", &GameController::CurrentLevelID);
    type.State("CurrentWorldId", &GameController::CurrentWorldId);
    type.Operation("WinGame", &GameController::WinGame);
    type.Operation("OnLoseNoBullets", &GameController::OnLoseNoBullets);
    type.Operation("DestroyAllBullets", &GameController::DestroyAllBullets);
    type.Operation("OnBackAction", &GameController::OnBackAction);
    type.Operation("GoToGameRoomDelayed", &GameController::GoToGameRoomDelayed);
}

void TestingGameController::Describe(Type<TestingGameController>& type) {
    type.Extends<GameController>();
    // OnCreate and OnStart are empty in this class, so the references that the base needs for its
    // set-up may stay unset.
    type.WaivesBaseRequirements();
    type.Field("worldId", &TestingGameController::worldId);
}

// Has an answer even when no level was taken. Level() dereferences levelData, which is null in
// that case, so the pointer is tested first; CurrentWorldId does the same and falls back to world
// 1.
int GameController::CurrentLevelID() const {
    return gameData.levelData ? Level().absoluteLevelId : 0;
}
int GameController::CurrentWorldId() const {
    return gameData.levelData ? Level().worldId : 1;
}
int GameController::BulletsLeft() const {
    return GameRoomUI().Bullets().BulletsLeft();
}

void GameController::OnCreate() {
    // Leaves before anything is registered or spawned. The flag is all that OnStart needs to go to
    // the menu.
    if (!TakeSelection()) {
        isGameExiting = true;
        return;
    }

    // Before the level exists, since its enemies announce themselves as they are created.
    GameActions::OnPlayerShoot.Register({this, &GameController::OnPlayerShoot});
    GameActions::OnHostageDie.Register({this, &GameController::OnHostageDie});
    GameActions::OnBulletDestroyed.Register({this, &GameController::OnBulletDestroyed});
    GameActions::OnRestartLevel.Register({this, &GameController::OnRestartLevel});
    GameActions::OnBackToMenu.Register({this, &GameController::OnBackToMenu});
    GameActions::OnPlayNext.Register({this, &GameController::OnNextLevel});
    GameActions::OnSkipLevel.Register({this, &GameController::OnSkipLevel});
    GameActions::OnThreeStarsBought.Register({this, &GameController::OnThreeStarsGain});
    GameActions::OnSpecificEnemyDie.Add({this, &GameController::OnEnemyDie});
    GameActions::OnBallHitTarget.Add({this, &GameController::OnBallHitTarget});
    GameActions::OnEnemySpawned.Add({this, &GameController::OnEnemySpawned});

    // The order matters: SetUpLevel picks the bullet sprites that SetUpScreen hands to the bullets
    // list.
    SetUpLevel();
    SetUpScreen();
    PrepareForPlay();
    // Enemies are collected through OnEnemySpawned, but gates are looked up once, after the level
    // exists. A gate created later would not count towards the goal.
    for (BallTarget* gate : Scene::FindAll<BallTarget>()) spawnedGates.emplace_back(gate);
}

// Also runs when OnCreate left early. A Subject ignores the removal of a listener that it does not
// hold, so nothing has to be remembered about how far the set-up came.
void GameController::OnDestroy() {
    GameActions::OnPlayerShoot.Unregister({this, &GameController::OnPlayerShoot});
    GameActions::OnHostageDie.Unregister({this, &GameController::OnHostageDie});
    GameActions::OnBulletDestroyed.Unregister({this, &GameController::OnBulletDestroyed});
    GameActions::OnRestartLevel.Unregister({this, &GameController::OnRestartLevel});
    GameActions::OnBackToMenu.Unregister({this, &GameController::OnBackToMenu});
    GameActions::OnPlayNext.Unregister({this, &GameController::OnNextLevel});
    GameActions::OnSkipLevel.Unregister({this, &GameController::OnSkipLevel});
    GameActions::OnThreeStarsBought.Unregister({this, &GameController::OnThreeStarsGain});
    GameActions::OnSpecificEnemyDie.Remove({this, &GameController::OnEnemyDie});
    GameActions::OnBallHitTarget.Remove({this, &GameController::OnBallHitTarget});
    GameActions::OnEnemySpawned.Remove({this, &GameController::OnEnemySpawned});
}

bool GameController::TakeSelection() {
    // A reference, because the default chosen on the next line has to show through it before the
    // copy is taken.
    const SinglePlayerGameData& selection = Globals::instance()->gameData;
    if (selection.mode == GameMode::Non) GameplayeHelper::InitializeGameData(GameMode::Standard, 1);
    // From here on the controller works with its own copy. Selecting the next level in Globals
    // does not change which level this one reports or records.
    gameData = selection;
    // A selection without a level is logged and leads back to the menu, whereas a level without
    // its template is a content error and throws below.
    if (!gameData.levelData) {
        Log::Error("The selected level of mode {} does not exist", NameOf(gameData.mode));
        return false;
    }
    const Template level(LevelsFactory::LevelsBuilder::GetLevelPath(gameData.mode, CurrentLevelID()));
    if (!level.Exists()) {
        throw ContentError("{}.json: there is no such template for {} level {}", level.Path(),
                           NameOf(gameData.mode), CurrentLevelID());
    }
    // Kept for SetUpScreen, which fills the bullets list with these counts.
    initialBullets = Level().AllBullets();
    initialGoldBullets = Level().goldBulletCount;
    return true;
}

void GameController::SetUpLevel() {
    // Set before the spawn, so that the world is already known while the level's enemies are being
    // created.
    skinsSetter->currentWorldId = Level().worldId;
    const Object& level = LevelsFactory::LevelsBuilder::SpawnLevel(gameData.mode, CurrentLevelID());
    auto* data = level.Get<LevelPrefabData>();
    if (!data) {
        Log::Error("{} lacks the LevelPrefabData component", level.Name());
        return;
    }
    FitCamera(data->levelSize);
    const auto sprites = std::ranges::find(bulletSpritesList, data->bulletType, &BulletSprites::bulletType);
    // Without an entry for the level's bullet type, the sprites keep their default values.
    if (sprites != bulletSpritesList.end()) currentBulletSprites = *sprites;
    levelBackground->SetBackground(Level().worldId);
    GameActions::OnLevelLoaded(*data);
    characterController = Scene::Find<CharacterController>();
    // Compares the absolute level id, not the one within the world, and the threshold level itself
    // already shows the button.
    if (CurrentLevelID() >= GameRoomUI().showSkinsAfterLevel)
        GameRoomUI().skinsButton->Owner().SetActive(true);
}

void GameController::SetUpScreen() {
    GameRoomUI().Bullets().InitializeBulletSprites(initialBullets, initialGoldBullets, currentBulletSprites);
    const GameModeData& modeData = *GameModeDataManager::instance()->GetGameModeData(gameData.mode);
    // The position comes first in the pair, while InitializeStatusBar takes the length first.
    const auto [position, length] = modeData.GetLevelSequenceNumbers(CurrentLevelID());
    GameRoomUI().InitializeStatusBar(gameData.mode, length, position);
}

void GameController::OnStart() {
    // Not before now: the loading overlay hides itself once this scene has been created.
    if (isGameExiting) return LoadingCanvasController::LoadScene("MainMenu");
    // A level that starts with a single shot never passes through OnPlayerShoot with one left, so
    // its panel has to be prepared here. This relies on OnCreate having filled the bullets list.
    PrepareForTheLastShot();
    StartRoutine(Introduce());
}

Routine GameController::Introduce() {
    GameActions::OnInputEnableChanged.Rise(false);
    // An empty template counts as false. A tutorial replaces the info panel and leaves lastLevelID
    // alone, so it comes up again whenever its level is loaded, restarts included.
    if (const Template tutorial = FindTutorial()) {
        co_await Gone(tutorial.Create());
    } else if (LevelInfoPanel::lastLevelID != CurrentLevelID()) {
        const bool isGoal = Level().winCondition == WinCondition::Goal;
        auto& overlay = (isGoal ? levelInfoPanelPrefabBoss : levelInfoPanelPrefab).Create<LevelInfoPanel>();
        overlay.Initialize();
        // Static, so it outlives the scene: restarting the same level finds its own id here and
        // skips the panel.
        LevelInfoPanel::lastLevelID = CurrentLevelID();
        overlay.AnimatePanel(overlaySeconds);
        AudioController::instance()->Play("snd_level_start");
        co_await Gone(overlay);
    }
    // The level may have ended behind the panel.
    if (ActionsAllowed()) GameActions::OnInputEnableChanged.Rise(true);
}

// Mode, world and level must all match, with levelId counted within the world. If several entries
// fit, the first one wins; if none does, the result is an empty template.
Template GameController::FindTutorial() const {
    const auto found = std::ranges::find_if(tutorials, [this](const TutorialData& entry) {
        return entry.gameMode == gameData.mode && entry.worldId == Level().worldId &&
               entry.levelId == Level().levelId;
    });
    return found == tutorials.end() ? Template() : found->tutorialObject;
}

}  // namespace gridlash
