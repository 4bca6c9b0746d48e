#pragma once

#include "engine/core/Signal.h"
#include "frame/core/DeathCause.h"
#include "frame/core/Subject.h"
#include "frame/levels/SinglePlayerGameData.h"

namespace gridlash {

class BallTarget;
class EnemyController;
class LevelPrefabData;
class Object;
class Ragdoll2D;
struct AchievementDefinition;
struct SkinData;

/// Game-wide events, so that whoever raises one need not know who listens.
/// A Subject calls its newest listener first, a Signal its oldest.
namespace GameActions {

using Observable::Subject;

// Aiming and shots
inline Signal<> OnInput;
inline Subject<bool> OnInputEnableChanged;
inline Subject<Object&> OnPlayerShoot;
inline Subject<> OnBulletDestroyed;
inline Signal<> OnBallRicochet;
inline Signal<> OnBallReturnThroughPlayer;

// Enemies and the referee
inline Signal<EnemyController&> OnEnemySpawned;
inline Signal<EnemyController&> OnSpecificEnemyDie;
inline Subject<DeathCause> OnEnemyDeath;
inline Subject<> OnEnemyRessurection;
inline Subject<Object&> OnSpecificEnemyRessurection;
inline Signal<Ragdoll2D&> OnRagdollCreated;
inline Signal<> OnEnemyHeadshot;
inline Signal<> OnArmoredGuyUndressed;
inline Signal<> OnGoalkeeperEatBall;
inline Signal<> OnCoachBoardHit;
inline Subject<> OnHostageDie;
inline Signal<> OnJudgeHitWithBall;

// Goals and props
inline Signal<BallTarget&> OnBallHitTarget;
inline Signal<> OnExplosionBoxDestroyed;
inline Signal<> OnBoxDestroyed;
inline Signal<> OnDroneDestroyed;
inline Signal<> OnButtonPropPressed;
inline Signal<> OnLeverSwitched;
inline Signal<> OnBallHitSpikes;

// The course of a level
inline Signal<LevelPrefabData&> OnLevelLoaded;
/// The moment of the win, before the pause that leads to the panel. Revivals stop there.
inline Signal<> OnLevelWon;
/// The level, the shots left and the stars.
inline Signal<const SinglePlayerGameData&, int, int> OnLevelFinished;
inline Signal<> OnLevelUnfinished;
inline Signal<> OnLostAmmo;
inline Subject<> OnPlayNext;
inline Subject<> OnBackToMenu;
inline Subject<> OnRestartLevel;
inline Subject<> OnSkipLevel;
inline Subject<> OnThreeStarsBought;

// Screens
inline Signal<> OnGameLaunch;
inline Signal<GameMode> OnGameModeUnlocked;
inline Signal<> OnWorldBegin;
inline Signal<> RateAppPanelCreated;
inline Signal<> OnAdWatched;

// Profile and collections
/// Seconds of play time added.
inline Signal<int> OnClockUpdateTick;
inline Signal<int> OnMoneySpent;
inline Signal<int> OnMoneyEarned;
inline Signal<const SkinData&> OnSkinUnlocked;
inline Signal<> OnAchievementRevelead;
inline Signal<const AchievementDefinition&> OnAchievementRewardClaimed;
inline Signal<> OnCurrentCabinetCompleted;

}  // namespace GameActions
}  // namespace gridlash
