#pragma once

#include <vector>

#include "frame/flow/RoomController.h"
#include "frame/levels/BulletSprites.h"
#include "frame/levels/SinglePlayerGameData.h"

namespace gridlash {

class BallTarget;
class CharacterController;
class EndPanelsFactory;
class EnemiesSkinsSetter;
class EnemyController;
class GameRoomUIController;
class LevelBackgroundManager;
class ModeUnlockedFactory;

/// The panel that explains something before one particular level.
struct TutorialData {
    static void Describe(Type<TutorialData>& type);

    GameMode gameMode = GameMode::Non;
    int worldId = 0;
    /// Within the world.
    int levelId = 0;
    Template tutorialObject;
};

/// Runs one level: sets it up, decides the outcome, pays for a win and answers the buttons.
/// The set-up is in GameController.cpp, the rest in GameControllerOutcome.cpp.
class GameController : public RoomController {
public:
    static void Describe(Type<GameController>& type);

    GameRoomUIController& GameRoomUI() const { return *_gameRoomUI; }
    int CurrentLevelID() const;
    virtual int CurrentWorldId() const;
    int BulletsLeft() const;
    int EnemiesLeft() const { return static_cast<int>(spawnedEnemies.size()); }
    int GatesLeft() const { return static_cast<int>(spawnedGates.size()); }

    void WinGame();
    void OnLoseNoBullets();
    void DestroyAllBullets();

    void OnRestartLevel();
    void OnBackToMenu();
    void OnBackAction() { OnBackToMenu(); }
    void OnNextLevel();
    void OnSkipLevel();
    void OnThreeStarsGain();

    Routine GoToGameRoomDelayed();
    float GetWinPanelWaitTime() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    const LevelData& Level() const { return *gameData.levelData; }
    bool TakeSelection();
    void SetUpLevel();
    void SetUpScreen();
    Routine Introduce();
    Template FindTutorial() const;

    void OnPlayerShoot(Object& firedObject);
    /// Has the panel of running out of shots prepared once the shot in hand is the last.
    void PrepareForTheLastShot();
    void OnEnemySpawned(EnemyController& enemy);
    void OnEnemyDie(EnemyController& enemy);
    void OnBallHitTarget(BallTarget& gate);
    void OnBulletDestroyed();
    void OnHostageDie();

    Routine WinGameByGoal();
    Routine ShowWinPanel();
    Routine ShowThreeStars(int moneyGain);
    Routine WaitForActionOnHostageDie();
    int PayForWin(int stars);
    void RecordCompletion(int stars);

    Handle<GameRoomUIController> _gameRoomUI;
    Handle<EndPanelsFactory> endPanelsFactory;
    std::vector<TutorialData> tutorials;
    Handle<EnemiesSkinsSetter> skinsSetter;
    Handle<LevelBackgroundManager> levelBackground;
    Template worldBeginPrefab;
    /// The start overlay of a goal level.
    Template levelInfoPanelPrefabBoss;
    Template awesomeGoalPanel;
    Handle<gridlash::ModeUnlockedFactory> ModeUnlockedFactory;
    std::vector<BulletSprites> bulletSpritesList;
    Sprite bonusLevelSprite;

    BulletSprites currentBulletSprites;
    int initialBullets = 0;
    int initialGoldBullets = 0;
    SinglePlayerGameData gameData;
    Handle<CharacterController> characterController;
    std::vector<Handle<EnemyController>> spawnedEnemies;
    std::vector<Handle<BallTarget>> spawnedGates;
    Handle<Object> goalPanelInstance;
};

/// Stands in for the controller in a scene that only tries a level template out: it runs nothing.
class TestingGameController : public GameController {
public:
    static void Describe(Type<TestingGameController>& type);

    int CurrentWorldId() const override { return worldId; }

private:
    void OnCreate() override {}
    void OnStart() override {}

    int worldId = 1;
};

}  // namespace gridlash
