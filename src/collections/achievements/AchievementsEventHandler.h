/*
 * Gives each kind of game event, such as an enemy's death, a shot or money spent, a private
 * handler with the details it needs as parameters. The helpers at the end address achievements by
 * id, either as a list or one at a time. AchievementsManager requests the instance from its own
 * OnCreate.
 */
#pragma once

#include <initializer_list>

#include "frame/core/GameActions.h"
#include "frame/core/Singleton.h"
#include "frame/profile/SerializableTimeSpan.h"

namespace gridlash {

// A forward declaration is enough for a pointer member and keeps the manager's header out of this
// one.
class AchievementsManager;

/// The rules: turns what happens in the game into progress on achievements.
class AchievementsEventHandler : public Singleton<AchievementsEventHandler> {
public:
    static void Describe(Type<AchievementsEventHandler>& type);

private:
    using Ids = std::initializer_list<std::string_view>;

    void OnCreate() override;

    void OnEnemyDeath(DeathCause cause);
    void OnPlayerShoot(Object& shot);
    void OnLevelFinished(const SinglePlayerGameData& data, int bulletsLeft, int starsGained);
    void OnBoxExplode();
    void OnBoxDestroyed();
    void OnMoneySpent(int coins);
    void OnMoneyEarned(int coins);
    void OnDroneDestroyed();
    void OnLostAmmo();
    void OnBallRicochet();
    void OnSkipLevel();
    void OnSkinUnlocked(const SkinData& skin);
    void OnButtonPropPressed();
    void OnLeverSwitched();
    void OnArmoredGuyUndressed();
    void OnJudgeHitWithBall();
    void OnGoalkeeperEatBall();
    void OnCoachBoardHit();
    void OnBallHitGoalTarget(BallTarget& gate);
    void OnBallHitSpikes();
    void OnClockTick(int seconds);
    void OnAdWatched();
    void OnGameModeUnlocked(GameMode mode);
    void OnGameLaunch();
    void OnAchievementRevelead();
    void OnBallReturnThroughPlayer();
    void OnLevelUnfinished();
    void OnEnemyHeadshot();

    void OnWonWithOneShot(int levelId);
    void CountStandardWorlds(int currentWorldId);
    void CountStarsInMode(GameMode mode);
    void CountStreak(std::string_view id, bool goesOn);

    // The array behind an Ids list normally ends with the call expression, so the ids must be read
    // before returning and the list never stored.
    void Advance(Ids ids, int amount = 1);
    void AdvanceAndSave(Ids ids, int amount = 1);
    void Set(std::string_view id, int value);
    void Save();

    // Null until assigned, and not owned.
    AchievementsManager* manager = nullptr;
    /// Play time since the launch.
    SerializableTimeSpan currentSessionTime;
};

}  // namespace gridlash
