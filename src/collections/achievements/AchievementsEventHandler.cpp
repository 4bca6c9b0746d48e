/*
 * Turns game events into achievement progress. OnCreate subscribes one handler per event, and each
 * handler tells AchievementsManager what to do: add to a counter, set it to a recounted value, or
 * unlock outright. The level handler also reads GameProgress and GameModeDataManager to count
 * stars afresh. Thresholds are not kept here but in the definitions, apart from the level and time
 * limits below. Most handlers end by saving.
 */
#include "collections/achievements/AchievementsEventHandler.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/CloudAchievementIds.h"
#include "collections/skins/SkinsManager.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "gameplay/shots/GrenadeBehaviour.h"

namespace gridlash {

using namespace CloudAchievementIds;

namespace {

// Compared with absoluteLevelId, not with a level's place in its world.
constexpr int sharpshooterLevel = 5;
constexpr int sniperLevel = 33;
constexpr int trainingWorld = 1;
constexpr int journeyWorld = 2;
// The three time limits apply to currentSessionTime, which adds up the clock ticks.
constexpr int pulledInMinutes = 10;
constexpr int addictedMinutes = 30;
constexpr int overheatHours = 1;

const GameModeData& Tables(GameMode mode) {
    // The result is dereferenced at once, so the mode must have its tables loaded.
    return *GameModeDataManager::instance()->GetGameModeData(mode);
}

int BestScore(GameMode mode, const LevelData& level) {
    return GameProgress::instance()->GetProgress(mode).GetLevelStatus(level.absoluteLevelId).levelScore;
}

// Recounts from the stored best scores. For levels with 3, 2 and 1 stars, leastStars 2 gives 2 and
// leastStars 3 gives 1.
int StandardLevelsWithStars(int worldId, int leastStars) {
    int count = 0;
    for (const LevelData* level : Tables(GameMode::Standard).GetWorldLevels(worldId)) {
        if (BestScore(GameMode::Standard, *level) >= leastStars) ++count;
    }
    return count;
}

// Adds up the best score of each level in each world of the mode. As it starts from zero every
// time, replaying a level cannot count its stars twice.
int StarsIn(GameMode mode) {
    int stars = 0;
    for (const WorldData& world : Tables(mode).GetWorlds()) {
        for (const LevelData* level : Tables(mode).GetWorldLevels(world.worldId))
            stars += BestScore(mode, *level);
    }
    return stars;
}

}  // namespace

void AchievementsEventHandler::Describe(Type<AchievementsEventHandler>& type) {
    type.State("currentSessionTime", &AchievementsEventHandler::currentSessionTime);
}

void AchievementsEventHandler::OnCreate() {
    using Self = AchievementsEventHandler;
    // Fetched before the subscriptions, because the handlers use the pointer without asking again.
    manager = AchievementsManager::instance();

    GameActions::OnEnemyDeath.Register({this, &Self::OnEnemyDeath});
    GameActions::OnPlayerShoot.Register({this, &Self::OnPlayerShoot});
    GameActions::OnLevelFinished.Add({this, &Self::OnLevelFinished});
    GameActions::OnExplosionBoxDestroyed.Add({this, &Self::OnBoxExplode});
    GameActions::OnBoxDestroyed.Add({this, &Self::OnBoxDestroyed});
    GameActions::OnMoneySpent.Add({this, &Self::OnMoneySpent});
    GameActions::OnMoneyEarned.Add({this, &Self::OnMoneyEarned});
    GameActions::OnDroneDestroyed.Add({this, &Self::OnDroneDestroyed});
    GameActions::OnLostAmmo.Add({this, &Self::OnLostAmmo});
    GameActions::OnBallRicochet.Add({this, &Self::OnBallRicochet});
    GameActions::OnSkipLevel.Register({this, &Self::OnSkipLevel});
    GameActions::OnSkinUnlocked.Add({this, &Self::OnSkinUnlocked});
    GameActions::OnButtonPropPressed.Add({this, &Self::OnButtonPropPressed});
    GameActions::OnLeverSwitched.Add({this, &Self::OnLeverSwitched});
    GameActions::OnArmoredGuyUndressed.Add({this, &Self::OnArmoredGuyUndressed});
    GameActions::OnJudgeHitWithBall.Add({this, &Self::OnJudgeHitWithBall});
    GameActions::OnGoalkeeperEatBall.Add({this, &Self::OnGoalkeeperEatBall});
    GameActions::OnCoachBoardHit.Add({this, &Self::OnCoachBoardHit});
    GameActions::OnBallHitTarget.Add({this, &Self::OnBallHitGoalTarget});
    GameActions::OnBallHitSpikes.Add({this, &Self::OnBallHitSpikes});
    GameActions::OnClockUpdateTick.Add({this, &Self::OnClockTick});
    GameActions::OnAdWatched.Add({this, &Self::OnAdWatched});
    GameActions::OnGameModeUnlocked.Add({this, &Self::OnGameModeUnlocked});
    GameActions::OnGameLaunch.Add({this, &Self::OnGameLaunch});
    GameActions::OnAchievementRevelead.Add({this, &Self::OnAchievementRevelead});
    GameActions::OnBallReturnThroughPlayer.Add({this, &Self::OnBallReturnThroughPlayer});
    GameActions::OnLevelUnfinished.Add({this, &Self::OnLevelUnfinished});
    GameActions::OnEnemyHeadshot.Add({this, &Self::OnEnemyHeadshot});
}

// One death can advance several groups. A bullet advances the first four; an explosion advances
// those, the three for deaths without a bullet, and one of its own, eight in all. The single save
// comes after the last group.
void AchievementsEventHandler::OnEnemyDeath(DeathCause cause) {
    Advance({achievement_a_good_start, achievement_u19_team_member, achievement_natural_talent,
             achievement_perfect_killer});
    if (cause != DeathCause::Bullet) {
        Advance({achievement_terrain_destroyer, achievement_might_hurt_someone_with_that,
                 achievement_sower_of_death});
    }
    if (cause == DeathCause::OtherEnemy) Advance({achievement_master_of_sabotage, achievement_hard_foul});
    if (cause == DeathCause::OutOfCamera) Advance({achievement_air_ace});
    if (cause == DeathCause::Explosion) Advance({achievement_burn_them_all});
    Save();
}

void AchievementsEventHandler::OnPlayerShoot(Object& shot) {
    // Other shots neither advance nor save anything.
    if (shot.Get<GrenadeBehaviour>()) AdvanceAndSave({achievement_throwin, achievement_throwin_fanatic});
}

void AchievementsEventHandler::OnLevelFinished(const SinglePlayerGameData& data, int bulletsLeft,
                                               int starsGained) {
    const LevelData& level = *data.levelData;
    // With 5 bullets in the level and 2 left, 3 were used.
    const int shotsUsed = level.AllBullets() - bulletsLeft;
    const bool isPerfect = starsGained == maxLevelStars;

    // Strictly fewer shots than the gold count: with a gold count of 3, two shots qualify and
    // three do not.
    if (shotsUsed < level.goldBulletCount) Advance({achievement_better_than_creators});
    if (isPerfect && level.winCondition == WinCondition::Goal) {
        Advance({achievement_good_attacker, achievement_crowds_lover, achievement_perfect_efficiency});
    }
    if (shotsUsed == 1) OnWonWithOneShot(level.absoluteLevelId);
    CountStandardWorlds(level.worldId);
    CountStreak(achievement_keep_your_nose_clean, isPerfect);
    CountStreak(achievement_unstoppable, isPerfect);
    if (isPerfect && data.mode == GameMode::Standard) Advance({achievement_gridlash});
    CountStarsInMode(data.mode);
    // Finishing a level clears what OnLevelUnfinished has counted, so that achievement needs
    // unfinished levels in a row.
    Set(achievement_something_went_wrong, 0);
    Save();
}

void AchievementsEventHandler::OnWonWithOneShot(int levelId) {
    // The sniper level satisfies both conditions: one shot on level 33 unlocks both achievements,
    // one on level 5 only the first.
    if (levelId == sharpshooterLevel || levelId == sniperLevel)
        manager->UnlockAchievement(achievement_sharpshooter);
    if (levelId == sniperLevel) manager->UnlockAchievement(achievement_sniper);
}

void AchievementsEventHandler::CountStandardWorlds(int currentWorldId) {
    // One star is enough in the training world, while the journey asks for two. The counts are set
    // and not advanced, since they are totals over all the levels of a world.
    Set(achievement_training_finished, StandardLevelsWithStars(trainingWorld, 1));
    Set(achievement_journey, StandardLevelsWithStars(journeyWorld, 2));
    Set(achievement_perfect_polished, StandardLevelsWithStars(currentWorldId, maxLevelStars));
}

// A perfect level lengthens the run by one step and any other result sets it back to 0. Perfect,
// perfect, imperfect, perfect therefore leaves 1.
void AchievementsEventHandler::CountStreak(std::string_view id, bool goesOn) {
    if (goesOn) {
        Advance({id});
    } else {
        Set(id, 0);
    }
}

void AchievementsEventHandler::CountStarsInMode(GameMode mode) {
    // Only these three modes have an achievement for their star total; for any other mode the
    // function does nothing.
    if (mode == GameMode::Grenades) Set(achievement_throwin_master, StarsIn(mode));
    if (mode == GameMode::Puzzle) Set(achievement_puzzle_master, StarsIn(mode));
    if (mode == GameMode::Hard) Set(achievement_tough_nut, StarsIn(mode));
}

void AchievementsEventHandler::OnSkinUnlocked(const SkinData& skin) {
    Advance({achievement_trendsetter, achievement_the_collector});
    // Balls count towards a third achievement on top of the two that every skin advances.
    if (skin.type == SkinPartType::Ball) Advance({achievement_storeroom_key});
    // The manager of skins is asked only after an accessory, as other parts cannot complete the
    // glasses.
    if (skin.type == SkinPartType::Accessories && SkinsManager::instance()->IsGlassesAchievementCompleted()) {
        manager->UnlockAchievement(achievement_deal_with_it);
    }
    Save();
}

void AchievementsEventHandler::OnClockTick(int seconds) {
    currentSessionTime.AddSeconds(seconds);
    // The equality holds for as long as Minutes() returns 10, so the unlock can be requested again
    // on later ticks.
    if (currentSessionTime.Minutes() == pulledInMinutes)
        manager->UnlockAchievement(achievement_pulled_into_the_game);
    if (currentSessionTime.Minutes() == addictedMinutes)
        manager->UnlockAchievement(achievement_addicted_to_football);
    if (currentSessionTime.Hours() == overheatHours) manager->UnlockAchievement(achievement_cpu_overheat);
    Save();
}

void AchievementsEventHandler::OnGameModeUnlocked(GameMode mode) {
    if (mode == GameMode::Grenades) manager->UnlockAchievement(achievement_firestarter);
    if (mode == GameMode::Hard) manager->UnlockAchievement(achievement_die_hard);
    if (mode == GameMode::Puzzle) manager->UnlockAchievement(achievement_welcome_to_the_puzzles);
    Save();
}

void AchievementsEventHandler::OnLevelUnfinished() {
    // Advances without saving, unlike the other handlers. The reset in OnLevelFinished is its
    // counterpart.
    Advance({achievement_something_went_wrong});
}

void AchievementsEventHandler::OnBoxExplode() {
    // One event feeds three achievements. Each has its own valueToUnlock in its definition, so the
    // steps of a series need no code here.
    AdvanceAndSave({achievement_days_of_fire, achievement_destructive_hobby, achievement_pyromaniac_expert});
}

void AchievementsEventHandler::OnBoxDestroyed() {
    AdvanceAndSave({achievement_pinocchio, achievement_wood_on_the_pitch, achievement_carpenters_son});
}

void AchievementsEventHandler::OnMoneySpent(int coins) {
    // The amount is the number of coins, not of purchases: spending 250 advances both achievements
    // by 250.
    AdvanceAndSave({achievement_big_shopping, achievement_profligate}, coins);
}

void AchievementsEventHandler::OnMoneyEarned(int coins) {
    AdvanceAndSave({achievement_well_paid, achievement_billionaire}, coins);
}

void AchievementsEventHandler::OnDroneDestroyed() {
    AdvanceAndSave({achievement_dronehunter});
}

void AchievementsEventHandler::OnLostAmmo() {
    AdvanceAndSave({achievement_empty_ball_machine});
}

void AchievementsEventHandler::OnBallRicochet() {
    AdvanceAndSave({achievement_ricochet});
}

void AchievementsEventHandler::OnSkipLevel() {
    AdvanceAndSave({achievement_skip_replay});
}

void AchievementsEventHandler::OnButtonPropPressed() {
    AdvanceAndSave({achievement_target_practice});
}

void AchievementsEventHandler::OnLeverSwitched() {
    AdvanceAndSave({achievement_strongman});
}

void AchievementsEventHandler::OnArmoredGuyUndressed() {
    AdvanceAndSave({achievement_you_cant_hide_from_me});
}

void AchievementsEventHandler::OnJudgeHitWithBall() {
    AdvanceAndSave({achievement_tactical_foul});
}

void AchievementsEventHandler::OnGoalkeeperEatBall() {
    AdvanceAndSave({achievement_always_hungry});
}

void AchievementsEventHandler::OnCoachBoardHit() {
    AdvanceAndSave({achievement_bad_tactics});
}

void AchievementsEventHandler::OnBallHitGoalTarget(BallTarget&) {
    // The target itself is not looked at, so repeated hits on the same one count each time the
    // event is raised.
    AdvanceAndSave({achievement_hattrick, achievement_scorer_of_the_week, achievement_top_scorer});
}

void AchievementsEventHandler::OnBallHitSpikes() {
    AdvanceAndSave({achievement_bowels_kick});
}

void AchievementsEventHandler::OnAdWatched() {
    AdvanceAndSave({achievement_movie_enthusiast});
}

void AchievementsEventHandler::OnGameLaunch() {
    AdvanceAndSave({achievement_clickbot, achievement_faithful_fan});
}

void AchievementsEventHandler::OnAchievementRevelead() {
    // Reveals are themselves progress: each one advances these two achievements.
    AdvanceAndSave({achievement_ranking_up, achievement_the_great_master});
}

void AchievementsEventHandler::OnBallReturnThroughPlayer() {
    AdvanceAndSave({achievement_selfshots, achievement_ballerang, achievement_masochist});
}

void AchievementsEventHandler::OnEnemyHeadshot() {
    AdvanceAndSave({achievement_between_eyes, achievement_headhunter});
}

// Gives the same amount to each id. Calls without an amount use the default of the declaration.
void AchievementsEventHandler::Advance(Ids ids, int amount) {
    for (const std::string_view id : ids) manager->ProgressAchievement(id, static_cast<float>(amount));
}

void AchievementsEventHandler::AdvanceAndSave(Ids ids, int amount) {
    Advance(ids, amount);
    Save();
}

// Replaces the progress where Advance adds to it. Use it for totals that are counted afresh and
// for resets to 0.
void AchievementsEventHandler::Set(std::string_view id, int value) {
    manager->SetAchievementProgress(id, static_cast<float>(value));
}

// Handlers that touch several achievements call this once at their end, not after each change.
void AchievementsEventHandler::Save() {
    manager->SaveProgress(false);
}

}  // namespace gridlash
