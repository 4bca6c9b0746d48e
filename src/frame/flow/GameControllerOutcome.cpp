/*
 * Decides how a level ends and what follows. Shots, deaths and hits arrive as events, and each win
 * or loss must pass BeginEnding, so that one outcome stands. A win is paid, recorded and saved
 * before its panel opens, while a loss goes to its panel without payment. The button handlers
 * leave the room or select the next level for the scene that is loaded after it.
 */
#include <algorithm>

#include "engine/core/Saturating.h"
#include "engine/storage/SavedFiles.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"
#include "frame/flow/GameController.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/levels/GameplayeHelper.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/goals/BallTarget.h"
#include "gameplay/shots/BallBehaviour.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/end_panels/EndPanelsFactory.h"
#include "screens/end_panels/UI_LosePanel.h"
#include "screens/end_panels/UI_WinPanel.h"
#include "screens/level/GameRoomUIController.h"
#include "screens/level/UI_BulletsList.h"
#include "screens/menu/MainMenuController.h"
#include "screens/modes/ModeUnlockedFactory.h"
#include "screens/modes/ModeUnlockedPanelController.h"
#include "services/analytics/AnalyticsController.h"

namespace gridlash {
namespace {

constexpr float secondsBeforeGoalBanner = 0.5f;
// A goal win waits for the banner as well, so its panel comes after at least 0.5 + 1.5 = 2
// seconds, against 1.5 for a win by kills.
constexpr float secondsBeforeEndPanel = 1.5f;

using LoseType = EndPanelsFactory::LoseType;

void ShowLosePanel(EndPanelsFactory& factory, LoseType type) {
    // The factory may return no panel; the sound is played all the same.
    if (UI_LosePanel* panel = factory.CreateLosePanel(type, false, false)) panel->Initialize(type);
    AudioController::instance()->Play("snd_lose");
}

void CreateWinPanel(EndPanelsFactory& factory, int stars, int moneyGain) {
    if (UI_WinPanel* panel = factory.CreateWinPanel(stars)) panel->Initialize(stars, moneyGain);
}

}  // namespace

void GameController::OnPlayerShoot(Object& /*firedObject*/) {
    GameRoomUI().Bullets().UseBullet();
    // The count already includes this shot. With none left, input goes off while the last bullet
    // is still under way.
    if (BulletsLeft() <= 0) GameActions::OnInputEnableChanged.Rise(false);
    PrepareForTheLastShot();
}

void GameController::PrepareForTheLastShot() {
    // Running out of shots opens its panel in the frame that the last one goes.
    if (BulletsLeft() == 1) endPanelsFactory->PrepareLosePanel(LoseType::NoAmmo);
}

void GameController::OnEnemySpawned(EnemyController& enemy) {
    spawnedEnemies.emplace_back(&enemy);
}

void GameController::OnEnemyDie(EnemyController& enemy) {
    std::erase(spawnedEnemies, &enemy);
    // The list can run empty in a goal level too, where it decides nothing, hence the test of the
    // win condition.
    if (spawnedEnemies.empty() && Level().winCondition == WinCondition::Kill) WinGame();
}

void GameController::OnBallHitTarget(BallTarget& gate) {
    std::erase(spawnedGates, &gate);
    if (spawnedGates.empty() && Level().winCondition == WinCondition::Goal) StartRoutine(WinGameByGoal());
}

void GameController::WinGame() {
    if (!BeginEnding()) return;
    GameActions::OnLevelWon();
    StartRoutine(ShowWinPanel());
}

Routine GameController::WinGameByGoal() {
    if (!BeginEnding()) co_return;
    GameActions::OnLevelWon();
    co_await Seconds(secondsBeforeGoalBanner);
    goalPanelInstance = &awesomeGoalPanel.Create();
    // The stars are counted only now, after the pause, because ShowWinPanel reads the remaining
    // bullets when it starts.
    co_await ShowWinPanel();
}

Routine GameController::ShowWinPanel() {
    // Has to be read before RecordCompletion, or the stars added by this win could not be told
    // apart.
    const int initialStars = GameProgress::instance()->AcquiredStarsCount();
    // A win on the last shot leaves 0 bullets and still earns 1 star; a surplus is cut to
    // maxLevelStars.
    const int stars = std::clamp(BulletsLeft(), 1, maxLevelStars);
    endPanelsFactory->PrepareWinPanel(stars);
    // Paid and recorded in one frame, so the profile and the progress are saved together.
    const int moneyGain = PayForWin(stars);
    // Must follow PayForWin, which needs the old score and the old lock of the next level.
    RecordCompletion(stars);

    // A replay that betters no score adds no star, so it opens no mode.
    const int starsAdded = GameProgress::instance()->AcquiredStarsCount() - initialStars;

    co_await Seconds(secondsBeforeEndPanel);
    co_await Gone(ModeUnlockedFactory->SpawnPanelIfGameModeUnlocked(initialStars, starsAdded));
    // What the panel shows is on the disk before it opens. A save that failed meanwhile is tried once more.
    SavedFiles::TryFailedAgain();
    co_await Until(SavedFiles::IsSettled);
    CreateWinPanel(*endPanelsFactory, stars, moneyGain);
    AudioController::instance()->Play("snd_win");
    GameActions::OnLevelFinished(gameData, BulletsLeft(), stars);
}

// Goes by the progress as it was before this win.
int GameController::PayForWin(int stars) {
    GameModeProgress& progress = GameProgress::instance()->GetProgress(gameData.mode);
    const int moneyGain =
        GameplayeHelper::GetWonMoney(progress.GetLevelStatus(CurrentLevelID()).levelScore, stars);
    const bool opensNextLevel = progress.GetLevelStatus(CurrentLevelID() + 1).isLocked;
    const bool endsWorld =
        GameModeDataManager::instance()->GetGameModeData(gameData.mode)->IsLastWorldLevel(CurrentLevelID());

    PlayerCurrency::AddMoney(moneyGain);
    // The gems need both conditions. Once the next level is open, replaying the last level of a
    // world brings none.
    if (opensNextLevel && endsWorld) PlayerCurrency::AddGems(GameData::GEMS_FOR_WORLD_END);
    return moneyGain;
}

void GameController::RecordCompletion(int stars) {
    GameProgress::instance()->SetProgress(gameData.mode, CurrentLevelID(), stars);
    // Counts completions, not distinct levels: replays and skipped levels add to it as well.
    SaturatingIncrement(Profile().levelsCompleted);
    UserPreferences::instance()->Save();
}

// Called for each destroyed bullet. The level is lost only when no shot is left and no bullet is
// still alive.
void GameController::OnBulletDestroyed() {
    // A live grenade counts: the last one may be about to win.
    if (BulletsLeft() <= 0 && GetGameModeBulletsExisting() <= 0) OnLoseNoBullets();
}

void GameController::OnLoseNoBullets() {
    if (!BeginEnding()) return;
    // Stands behind BeginEnding, so if a destroyed ball leads back here through OnBulletDestroyed,
    // the second call stops at that check.
    DestroyAllBullets();
    ShowLosePanel(*endPanelsFactory, LoseType::NoAmmo);
    GameActions::OnLostAmmo();
    GameActions::OnLevelUnfinished();
    AnalyticsController::OnAmmunitionDepleted(CurrentLevelID());
}

void GameController::DestroyAllBullets() {
    for (BallBehaviour* ball : Scene::FindAll<BallBehaviour>()) ball->DestroyBall();
}

void GameController::OnHostageDie() {
    if (!BeginEnding()) return;
    GameActions::OnLevelUnfinished();
    AudioController::instance()->Play("snd_death_hostage");
    // Prepared at once but shown only after the pause in WaitForActionOnHostageDie.
    endPanelsFactory->PrepareLosePanel(LoseType::HostageDead);
    StartRoutine(WaitForActionOnHostageDie());
}

Routine GameController::WaitForActionOnHostageDie() {
    co_await Seconds(secondsBeforeEndPanel);
    ShowLosePanel(*endPanelsFactory, LoseType::HostageDead);
}

void GameController::OnRestartLevel() {
    BeginLeaving();
    GameActions::OnLevelUnfinished();
    // The selection in Globals is left as it is, so the reloaded room sets up the same level.
    LoadingCanvasController::LoadScene("GameRoom");
}

void GameController::OnBackToMenu() {
    MainMenuController::modeUnlocked = gameData.mode;
    LeaveForMenu();
}

void GameController::OnNextLevel() {
    isGameExiting = true;
    const LevelData* next = GameplayeHelper::GetNextLevel(gameData);
    // No next level means that the mode is finished, and the menu takes over.
    if (!next) return OnBackToMenu();
    // Must precede the load, since the new room's controller reads the selection in its OnCreate.
    GameplayeHelper::InitializeGameData(gameData.mode, next);
    LoadingCanvasController::LoadScene("GameRoom");
}

void GameController::OnSkipLevel() {
    // A skipped level is recorded with 0 stars and brings no money.
    RecordCompletion(0);
    OnNextLevel();
    // Still reports the skipped level, because Level() reads this controller's copy and not the
    // new selection.
    AnalyticsController::OnSkipLevelGranted(Level().worldId, Level().levelId);
}

void GameController::OnThreeStarsGain() {
    // An old score of 0 is passed, so earlier stars on this level do not enter into the sum.
    const int moneyGain = GameplayeHelper::GetWonMoney(0, maxLevelStars);
    PlayerCurrency::AddMoney(moneyGain);
    RecordCompletion(maxLevelStars);
    StartRoutine(ShowThreeStars(moneyGain));
}

// The panel that offered the stars is gone, so nothing can be asked twice meanwhile.
Routine GameController::ShowThreeStars(int moneyGain) {
    co_await Until(SavedFiles::IsSettled);
    CreateWinPanel(*endPanelsFactory, maxLevelStars, moneyGain);
}

Routine GameController::GoToGameRoomDelayed() {
    constexpr float delay = 3;
    co_await RealSeconds(delay);
    LoadingCanvasController::LoadScene("GameRoom");
}

float GameController::GetWinPanelWaitTime() const {
    constexpr int firstUnhurriedLevel = 8;
    // Goes by the absolute id: level 7 waits 0.1 seconds, level 8 waits 2.
    return CurrentLevelID() < firstUnhurriedLevel ? 0.1f : 2;
}

}  // namespace gridlash
