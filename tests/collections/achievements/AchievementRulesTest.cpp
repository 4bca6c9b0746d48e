/*
 * Raises game events and checks which achievements advance, and by how much. Each test starts in
 * an empty scene with cleared records; most then call the events directly, while the last ones let
 * real objects raise them. Expected results are written as short keys without the id prefix, and
 * Started turns the saved records into the same form so that whole maps can be compared.
 */
#include "collections/achievements/LevelHard23AchievementController.h"
#include "collections/skins/SkinData.h"
#include "frame/core/GameActions.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "gameplay/enemies/EnemiesShotWithOneBullet.h"
#include "gameplay/goals/BallTarget.h"
#include "gameplay/props/DestructibleBox.h"
#include "support/AchievementsTest.h"

namespace gridlash {

namespace {

using namespace GameActions;
using Values = std::map<std::string, float>;

class AchievementRulesTest : public AchievementsTest {
protected:
    void SetUp() override {
        LaunchIntoEmptyScene();
        // Clears whatever the launch itself may have counted.
        Manager().ResetAll();
    }

    // Leaves out records still at zero, so comparing the result with an expected map also proves
    // that no other achievement moved. Id puts a prefix before a key, and cutting off its length
    // turns `gl.sniper` into `sniper`.
    static Values Started(const AchievementRecords& records) {
        Values values;
        for (const auto& record : records) {
            if (record->completionValue != 0)
                values[record->GPGSId.substr(Id("").size())] = record->completionValue;
        }
        return values;
    }

    /// Reads the keys of "a b c".
    static Values Each(const std::string& keys, float amount) {
        Values values;
        std::istringstream words(keys);
        // Splits at white space, so a space at the end of the keys adds no empty key.
        for (std::string key; words >> key;) values[key] = amount;
        return values;
    }

    // Stores the score before raising the event, so that a rule which reads the stored progress
    // while handling it finds this win included. The event takes the bullets left over, hence the
    // subtraction of `shotsUsed`.
    static void Win(GameMode mode, int levelId, int stars, int shotsUsed = 3) {
        const LevelData* level = GameModeDataManager::instance()->GetGameModeData(mode)->GetLevel(levelId);
        GameProgress::instance()->SetProgress(mode, levelId, stars);
        OnLevelFinished({mode, level}, level->AllBullets() - shotsUsed, stars);
    }
};

TEST_F(AchievementRulesTest, EachEventAdvancesItsOwnAchievementsAndSavesThem) {
    // Both shots are spawned inactive, as they serve only as arguments of OnPlayerShoot.
    Object& ball = Spawn(R"({"use": "Prefabs/Shots/Ball", "active": false})");
    Object& grenade = Spawn(R"({"use": "Prefabs/Shots/Grenade", "active": false})");
    BallTarget gate;
    const auto death = [](DeathCause cause) { return [cause] { OnEnemyDeath.Rise(cause); }; };
    const auto skin = [](SkinPartType type) {
        return [type] {
            SkinData unlocked;
            unlocked.type = type;
            OnSkinUnlocked(unlocked);
        };
    };
    // The spaces at the end matter because further keys are appended: without them
    // `sower_of_death` and `air_ace` would merge into one unknown key.
    const std::string kills = "a_good_start u19_team_member natural_talent perfect_killer ";
    const std::string mishaps = kills + "terrain_destroyer might_hurt_someone_with_that sower_of_death ";

    const struct {
        std::function<void()> raise;
        std::string keys;
        // Most events count as one. The money events count the sum itself, so their rows give 70
        // and 300.
        float amount = 1;
    } cases[] = {
        {death(DeathCause::Bullet), kills},
        {death(DeathCause::Grenade), mishaps},
        {death(DeathCause::Laser), mishaps},
        {death(DeathCause::OtherEnemy), mishaps + "master_of_sabotage hard_foul"},
        {death(DeathCause::OutOfCamera), mishaps + "air_ace"},
        {death(DeathCause::Explosion), mishaps + "burn_them_all"},
        {[&] { OnPlayerShoot.Rise(ball); }, ""},
        {[&] { OnPlayerShoot.Rise(grenade); }, "throwin throwin_fanatic"},
        {std::ref(OnExplosionBoxDestroyed), "days_of_fire destructive_hobby pyromaniac_expert"},
        {std::ref(OnBoxDestroyed), "pinocchio wood_on_the_pitch carpenters_son"},
        {[] { OnMoneySpent(70); }, "big_shopping profligate", 70},
        {[] { OnMoneyEarned(300); }, "well_paid billionaire", 300},
        {std::ref(OnDroneDestroyed), "dronehunter"},
        {std::ref(OnLostAmmo), "empty_ball_machine"},
        {std::ref(OnBallRicochet), "ricochet"},
        {[] { OnSkipLevel.Rise(); }, "skip_replay"},
        {skin(SkinPartType::Accessories), "trendsetter the_collector"},
        {skin(SkinPartType::Ball), "trendsetter the_collector storeroom_key"},
        {[&] {
             // The same event without these ids is expected to give two keys in an earlier row;
             // owning these three skins adds `deal_with_it`.
             UserPreferences::instance()->playerData.unlockedSkinsIds = {
                 "Accessories_skin010", "Accessories_skin021", "Accessories_skin023"};
             skin(SkinPartType::Accessories)();
         },
         "trendsetter the_collector deal_with_it"},
        {std::ref(OnButtonPropPressed), "target_practice"},
        {std::ref(OnLeverSwitched), "strongman"},
        {std::ref(OnArmoredGuyUndressed), "you_cant_hide_from_me"},
        {std::ref(OnJudgeHitWithBall), "tactical_foul"},
        {std::ref(OnGoalkeeperEatBall), "always_hungry"},
        {std::ref(OnCoachBoardHit), "bad_tactics"},
        {[&] { OnBallHitTarget(gate); }, "hattrick scorer_of_the_week top_scorer"},
        {std::ref(OnBallHitSpikes), "bowels_kick"},
        {std::ref(OnAdWatched), "movie_enthusiast"},
        {[] { OnGameModeUnlocked(GameMode::Standard); }, ""},
        {[] { OnGameModeUnlocked(GameMode::Grenades); }, "firestarter"},
        {[] { OnGameModeUnlocked(GameMode::Hard); }, "die_hard"},
        {[] { OnGameModeUnlocked(GameMode::Puzzle); }, "welcome_to_the_puzzles"},
        {std::ref(OnGameLaunch), "clickbot faithful_fan"},
        {std::ref(OnAchievementRevelead), "ranking_up the_great_master"},
        {std::ref(OnBallReturnThroughPlayer), "selfshots ballerang masochist"},
        {std::ref(OnEnemyHeadshot), "between_eyes headhunter"},
        {[] { OnClockUpdateTick(590); }, ""},
        {[] { OnClockUpdateTick(10); }, "pulled_into_the_game"},
        {[] { OnClockUpdateTick(1200); }, "addicted_to_football"},
        {[] { OnClockUpdateTick(1800); }, "cpu_overheat"},
    };
    // The rows for the clock depend on their order. A tick of 590 expects nothing while the 10
    // after it expects a key, so the time played carries over the reset of the records: it runs
    // 590, 600, 1800 and 3600.
    for (const auto& [raise, keys, amount] : cases) {
        Manager().ResetAll();
        // Stores the cleared records first, so that progress found in Saved() afterwards must have
        // been stored by the handling of the event.
        Manager().SaveProgress(true);
        raise();
        EXPECT_EQ(Started(Saved().achievements), Each(keys, amount));
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AchievementRulesTest, StreaksAreBrokenByALesserWinAndSetbacksByAnyWin) {
    OnLevelUnfinished();
    OnLevelUnfinished();
    EXPECT_EQ(Value("something_went_wrong"), 2);
    // Two wins in Standard and three in Hard, all with three stars: the streak reaches 5 only if
    // it goes on across modes, and the first win already ends the run of setbacks.
    for (int win = 0; win < 5; ++win) Win(win < 2 ? GameMode::Standard : GameMode::Hard, 1, 3);
    EXPECT_EQ(Value("something_went_wrong"), 0);
    EXPECT_EQ(Value("unstoppable"), 5);

    Win(GameMode::Standard, 1, 2);
    EXPECT_EQ(Value("unstoppable"), 0);
    EXPECT_TRUE(RecordOf("keep_your_nose_clean").IsUnlocked());
    // Six wins touched just two levels, Standard 1 and Hard 1, and repeats add nothing. The last
    // win, with two stars, does not take away the three that Standard 1 had before.
    EXPECT_EQ(Value("gridlash"), 2);
}

TEST_F(AchievementRulesTest, WorldsAndModesAreCountedFromTheBestScores) {
    Win(GameMode::Standard, 1, 1);
    Win(GameMode::Standard, 2, 3);
    // A worse repeat: level 2 has to go on counting with its three stars, not with this one.
    Win(GameMode::Standard, 2, 1);
    Win(GameMode::Standard, 21, 1);
    Win(GameMode::Standard, 22, 2);
    // Four Standard levels, one of them with three stars, do not move this value; after the wins
    // below it is 1.
    EXPECT_EQ(Value("perfect_polished"), 0);
    Win(GameMode::Hard, 1, 2);
    Win(GameMode::Hard, 21, 3);
    Win(GameMode::Puzzle, 1, 1);
    Win(GameMode::Grenades, 1, 2);

    // The star totals can be followed by hand: `tough_nut` is 2 + 3 from the two Hard wins,
    // `throwin_master` is 2 and `puzzle_master` is 1.
    const Values expected{{"training_finished", 2}, {"journey", 1},   {"perfect_polished", 1},
                          {"gridlash", 1},          {"tough_nut", 5}, {"puzzle_master", 1},
                          {"throwin_master", 2}};
    // A superset, since the same wins also advance achievements that this test is not about.
    EXPECT_THAT(Started(Saved().achievements), testing::IsSupersetOf(expected));
}

// One shot is not enough by itself: the rows expect `sharpshooter` on levels 5 and 33 but not on
// 6. Using one shot where `gold` is 2 gives `better_than_creators`, and three stars bring a set of
// their own.
TEST_F(AchievementRulesTest, FewShotsAndPerfectGoalsAreRewarded) {
    const struct {
        int levelId, gold, used, stars;
        WinCondition condition;
        std::string keys;
    } cases[] = {
        {5, 1, 1, 2, WinCondition::Goal, "sharpshooter"},
        {33, 1, 1, 2, WinCondition::Kill, "sharpshooter sniper"},
        {33, 2, 2, 2, WinCondition::Kill, ""},
        {6, 2, 1, 2, WinCondition::Kill, "better_than_creators"},
        {6, 1, 1, 3, WinCondition::Goal,
         "good_attacker crowds_lover perfect_efficiency keep_your_nose_clean unstoppable"},
    };
    for (const auto& [levelId, gold, used, stars, condition, keys] : cases) {
        Manager().ResetAll();
        // Made by hand, so that a row can choose the gold count and the win condition freely. The
        // values are given by position, with `gold` fourth.
        const LevelData level{levelId, 1, levelId, gold, condition};
        // Raised without storing a score, unlike in Win, so the stars reach the rules through the
        // event alone.
        OnLevelFinished({GameMode::Hard, &level}, level.AllBullets() - used, stars);
        EXPECT_EQ(Started(Saved().achievements), Each(keys, 1));
    }
}

TEST_F(AchievementRulesTest, OnlyAShotsFurtherKnockOutsCountForTheHitman) {
    auto& counter = Object::Create("Shot").Add<EnemiesShotWithOneBullet>();
    // The first kill of a shot earns nothing, so three kills give 2.
    for (int kill = 0; kill < 3; ++kill) counter.EnemyKilled();
    EXPECT_EQ(Value("hitman"), 2);
}

TEST_F(AchievementRulesTest, ABallCountsAsASelfShotOnlyAfterItHasBeenAwayForAWhile) {
    Play("scene Pitch");
    const Vec2 feet = Spawn(R"({"use": "Prefabs/Player/Kicker", "at": [-4, -5]})").Position();
    // Gives the kicker time to start up before the event that enables input is raised.
    Wait(0.1);
    OnInputEnableChanged.Rise(true);
    // Puts a wall level with the shot, so that the ball flies straight out and bounces back to the
    // kicker. From 7 units away it is gone longer than from 2, and only that return counts.
    const auto shootAtWall = [&](float distance) {
        Object& wall = Spawn(R"({"components": {"BoxCollider": {"size": [0.2, 1]}}})");
        wall.SetPosition(feet + Vec2(distance, 0.34f));
        Play(fmt::format("shoot {} {}\nwait 1", feet.x + 3, feet.y + 0.34f));
        // The near wall has to go, or it would stop the next ball before the far one.
        wall.Destroy();
    };
    shootAtWall(2);
    EXPECT_EQ(Value("masochist"), 0);
    shootAtWall(7);
    EXPECT_EQ(Value("masochist"), 1);
}

TEST_F(AchievementRulesTest, TheLastBoxOfTheMarkedLevelMakesTheMasterOfDisaster) {
    Object& level = Spawn(R"({"components": {"LevelHard23AchievementController": {}}, "children": [
        {"use": "Prefabs/Props/WoodenBox", "at": [-2, 0]}, {"use": "Prefabs/Props/WoodenBox", "at": [2, 0]}]})");
    for (int box = 0; box < 2; ++box) {
        EXPECT_EQ(Value("master_of_disaster"), 0);
        Scene::Find<DestructibleBox>()->DestroyBox();
        // Gives the destroyed box time to leave the scene, so that the next Find returns the other
        // one.
        Wait(0.2);
    }
    EXPECT_TRUE(RecordOf("master_of_disaster").IsUnlocked());
    // The controller removes itself once its award is given, while the level object stays.
    EXPECT_FALSE(level.Get<LevelHard23AchievementController>());
}

}  // namespace

}  // namespace gridlash
