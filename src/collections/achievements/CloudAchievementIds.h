/*
 * Fixes the set of ids that achievement definitions may use. AchievementsLibrary reads them
 * through All: Validate rejects a definition whose id is not among them, and SyncWithCloudIds adds
 * a definition for an id that lacks one and erases those with an unknown id. A constant that All
 * leaves out therefore counts as unknown in both places. The views point at string literals, which
 * live as long as the program, so they can be copied and kept freely.
 */
#pragma once

#include <span>
#include <string_view>

/// What each achievement is called on the cloud game service. Profiles store these ids, so they never change.
namespace gridlash::CloudAchievementIds {

// Each id is "gl." followed by the constant's own name without "achievement_", so a mismatch
// between the two halves of a line is a sign of a slip. A constexpr variable at namespace scope is
// private to each source file that includes it, which lets this header be included widely without
// duplicate definitions.
constexpr std::string_view achievement_days_of_fire = "gl.days_of_fire";
constexpr std::string_view achievement_perfect_polished = "gl.perfect_polished";
constexpr std::string_view achievement_you_cant_hide_from_me = "gl.you_cant_hide_from_me";
constexpr std::string_view achievement_perfect_efficiency = "gl.perfect_efficiency";
constexpr std::string_view achievement_cpu_overheat = "gl.cpu_overheat";
constexpr std::string_view achievement_crowds_lover = "gl.crowds_lover";
constexpr std::string_view achievement_sower_of_death = "gl.sower_of_death";
constexpr std::string_view achievement_destructive_hobby = "gl.destructive_hobby";
constexpr std::string_view achievement_throwin_master = "gl.throwin_master";
constexpr std::string_view achievement_u19_team_member = "gl.u19_team_member";
// The order here is not the order of a list sorted by id. There this one comes before
// "gl.addicted_to_football", because an underscore sorts ahead of lowercase letters in ASCII.
constexpr std::string_view achievement_a_good_start = "gl.a_good_start";
constexpr std::string_view achievement_pinocchio = "gl.pinocchio";
constexpr std::string_view achievement_skip_replay = "gl.skip_replay";
constexpr std::string_view achievement_ranking_up = "gl.ranking_up";
constexpr std::string_view achievement_sharpshooter = "gl.sharpshooter";
constexpr std::string_view achievement_tough_nut = "gl.tough_nut";
constexpr std::string_view achievement_billionaire = "gl.billionaire";
constexpr std::string_view achievement_die_hard = "gl.die_hard";
constexpr std::string_view achievement_unstoppable = "gl.unstoppable";
constexpr std::string_view achievement_something_went_wrong = "gl.something_went_wrong";
constexpr std::string_view achievement_sniper = "gl.sniper";
constexpr std::string_view achievement_tactical_foul = "gl.tactical_foul";
constexpr std::string_view achievement_training_finished = "gl.training_finished";
constexpr std::string_view achievement_between_eyes = "gl.between_eyes";
constexpr std::string_view achievement_master_of_disaster = "gl.master_of_disaster";
constexpr std::string_view achievement_bowels_kick = "gl.bowels_kick";
constexpr std::string_view achievement_firestarter = "gl.firestarter";
constexpr std::string_view achievement_storeroom_key = "gl.storeroom_key";
constexpr std::string_view achievement_trendsetter = "gl.trendsetter";
constexpr std::string_view achievement_welcome_to_the_puzzles = "gl.welcome_to_the_puzzles";
constexpr std::string_view achievement_throwin_fanatic = "gl.throwin_fanatic";
constexpr std::string_view achievement_ricochet = "gl.ricochet";
constexpr std::string_view achievement_journey = "gl.journey";
constexpr std::string_view achievement_master_of_sabotage = "gl.master_of_sabotage";
constexpr std::string_view achievement_selfshots = "gl.selfshots";
constexpr std::string_view achievement_movie_enthusiast = "gl.movie_enthusiast";
constexpr std::string_view achievement_deal_with_it = "gl.deal_with_it";
constexpr std::string_view achievement_air_ace = "gl.air_ace";
constexpr std::string_view achievement_bad_tactics = "gl.bad_tactics";
constexpr std::string_view achievement_burn_them_all = "gl.burn_them_all";
constexpr std::string_view achievement_keep_your_nose_clean = "gl.keep_your_nose_clean";
constexpr std::string_view achievement_perfect_killer = "gl.perfect_killer";
constexpr std::string_view achievement_pulled_into_the_game = "gl.pulled_into_the_game";
constexpr std::string_view achievement_hard_foul = "gl.hard_foul";
constexpr std::string_view achievement_puzzle_master = "gl.puzzle_master";
constexpr std::string_view achievement_strongman = "gl.strongman";
constexpr std::string_view achievement_big_shopping = "gl.big_shopping";
constexpr std::string_view achievement_scorer_of_the_week = "gl.scorer_of_the_week";
constexpr std::string_view achievement_the_great_master = "gl.the_great_master";
constexpr std::string_view achievement_good_attacker = "gl.good_attacker";
constexpr std::string_view achievement_natural_talent = "gl.natural_talent";
constexpr std::string_view achievement_addicted_to_football = "gl.addicted_to_football";
constexpr std::string_view achievement_clickbot = "gl.clickbot";
constexpr std::string_view achievement_faithful_fan = "gl.faithful_fan";
constexpr std::string_view achievement_well_paid = "gl.well_paid";
constexpr std::string_view achievement_might_hurt_someone_with_that = "gl.might_hurt_someone_with_that";
constexpr std::string_view achievement_carpenters_son = "gl.carpenters_son";
constexpr std::string_view achievement_masochist = "gl.masochist";
constexpr std::string_view achievement_pyromaniac_expert = "gl.pyromaniac_expert";
constexpr std::string_view achievement_headhunter = "gl.headhunter";
constexpr std::string_view achievement_ballerang = "gl.ballerang";
constexpr std::string_view achievement_target_practice = "gl.target_practice";
constexpr std::string_view achievement_hattrick = "gl.hattrick";
// Also the beginning of "gl.throwin_master" and "gl.throwin_fanatic". Lookups compare whole ids,
// so the three stay apart; a search by prefix would mix them up.
constexpr std::string_view achievement_throwin = "gl.throwin";
constexpr std::string_view achievement_hitman = "gl.hitman";
constexpr std::string_view achievement_top_scorer = "gl.top_scorer";
constexpr std::string_view achievement_profligate = "gl.profligate";
constexpr std::string_view achievement_the_collector = "gl.the_collector";
constexpr std::string_view achievement_dronehunter = "gl.dronehunter";
constexpr std::string_view achievement_better_than_creators = "gl.better_than_creators";
constexpr std::string_view achievement_terrain_destroyer = "gl.terrain_destroyer";
constexpr std::string_view achievement_empty_ball_machine = "gl.empty_ball_machine";
constexpr std::string_view achievement_gridlash = "gl.gridlash";
constexpr std::string_view achievement_wood_on_the_pitch = "gl.wood_on_the_pitch";
// Dropping an id from this set has effects elsewhere: Validate throws while a definition still
// uses it, and SyncWithCloudIds erases that definition. A player's saved record then remains
// without a definition, and IndexRecords logs a warning for it. Adding an id calls for a
// definition with a valueToUnlock above 0, or Validate refuses the list.
constexpr std::string_view achievement_always_hungry = "gl.always_hungry";

// SyncWithCloudIds unpacks this by position, as name and then id. Both members have the same type,
// so swapping them would still compile and would put ids into GPGSName and names into GPGSId.
struct Constant {
    // Copied into GPGSName, which the manager writes to the log when an achievement is completed.
    std::string_view name;
    // Matched against GPGSId, character for character and with case.
    std::string_view id;
};

/// The constants above, in their order.
std::span<const Constant> All();

}  // namespace gridlash::CloudAchievementIds
