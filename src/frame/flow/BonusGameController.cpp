/*
 * Runs the bonus room from set-up to pay-out. OnCreate subscribes to the room's events and spawns
 * the level that the library selects, and OnStart plays the opening overlay with input locked. A
 * destroyed bullet ends the round: the coins are added to the profile and saved, and the win panel
 * follows once the save has settled. CoinsContainer links the coins to the counter from which that
 * sum is read.
 */
#include "frame/flow/BonusGameController.h"

#include "engine/core/Saturating.h"
#include "engine/storage/SavedFiles.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/flow/BonusLevelsLibrary.h"
#include "frame/flow/LevelPrefabData.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "gameplay/mechanisms/CollectibleCoinBehaviour.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/currency/CoinsCounter.h"

namespace gridlash {
namespace {

// A minimum, because the wait for the save comes on top of it.
constexpr float secondsBeforeWinPanel = 2;

}  // namespace

void BonusGameController::Describe(Type<BonusGameController>& type) {
    type.Extends<RoomController>();
    type.Field("coinsCounter", &BonusGameController::coinsCounter);
    type.Required("winPanelPrefab", &BonusGameController::winPanelPrefab);
    type.Operation("OnBackToMenu", &BonusGameController::OnBackToMenu);
}

void BonusGameController::OnCreate() {
    // OnDestroy must name the same object and method for each of these, as a listener is found by
    // equality.
    GameActions::OnBulletDestroyed.Register({this, &BonusGameController::RequestEndLevel});
    GameActions::OnBackToMenu.Register({this, &BonusGameController::OnBackToMenu});
    GameActions::OnPlayNext.Register({this, &BonusGameController::OnNextLevel});
    // The level is created first because its size comes from its own component. An index outside
    // the library throws here, before play is prepared.
    FitCamera(bonusLevelsLibrary->GetLevelToSpawn().Create<LevelPrefabData>().levelSize);
    PrepareForPlay();
}

void BonusGameController::OnDestroy() {
    GameActions::OnBulletDestroyed.Unregister({this, &BonusGameController::RequestEndLevel});
    GameActions::OnBackToMenu.Unregister({this, &BonusGameController::OnBackToMenu});
    GameActions::OnPlayNext.Unregister({this, &BonusGameController::OnNextLevel});
}

void BonusGameController::OnStart() {
    StartRoutine(Introduce());
}

Routine BonusGameController::Introduce() {
    const Object& overlay = levelInfoPanelPrefab.Create();
    GameActions::OnInputEnableChanged.Rise(false);
    if (AudioController* audio = AudioController::instance()) audio->Play("snd_level_start");
    co_await Gone(overlay);
    // The round may be over by the time the overlay goes, and then input has to stay off.
    if (ActionsAllowed()) GameActions::OnInputEnableChanged.Rise(true);
}

void BonusGameController::RequestEndLevel() {
    // Guards the payment: a further bullet destroyed after the ending has begun must not pay the
    // coins again.
    if (!BeginEnding()) return;
    PlayerCurrency::AddMoney(coinsCounter->CoinsCount());
    SaturatingIncrement(Profile().levelsCompleted);
    // Comes after both changes, so that one save holds the money and the level count.
    UserPreferences::instance()->Save();
    StartRoutine(Celebrate());
}

Routine BonusGameController::Celebrate() {
    co_await Seconds(secondsBeforeWinPanel);
    // The coins that the panel shows are on the disk before it opens.
    SavedFiles::TryFailedAgain();
    // The function itself is handed over, not its result, so that the wait can ask repeatedly.
    co_await Until(SavedFiles::IsSettled);
    co_await Gone(winPanelPrefab.Create());
    LoadingCanvasController::LoadScene("GameRoom");
    AudioController::instance()->Play("snd_win");
}

void BonusGameController::OnBackToMenu() {
    LeaveForMenu();
}

void BonusGameController::OnNextLevel() {
    isGameExiting = true;
    LoadingCanvasController::LoadScene("GameRoom");
}

void CoinsContainer::Describe(Type<CoinsContainer>& type) {
    type.State("coinsCounter", &CoinsContainer::coinsCounter);
}

void CoinsContainer::OnStart() {
    coinsCounter = Scene::Find<CoinsCounter>();
    // One search serves all the coins. A coin added below this object after OnStart is not given
    // the counter.
    for (auto* coin : Owner().GetAllInChildren<CollectibleCoinBehaviour>()) coin->coinsCounter = coinsCounter;
}

}  // namespace gridlash
