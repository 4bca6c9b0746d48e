/*
 * Reports game events as named custom events with a small set of parameters. Plain occurrences go
 * through Count, while events with their own parameter names call Send directly. Skips and revives
 * drop their world and level ids here.
 */
#include "services/analytics/EngineAnalyticsListener.h"

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "platform/AnalyticsServices.h"

namespace gridlash::inline CustomAnalytics {
namespace {

using CustomEventAnalytics::Send;

// Uses the event's name as its only parameter key too, with the value 1: "Skip Level Denied" is
// sent with "Skip Level Denied" = 1.
void Count(const std::string& name) {
    Send(name, {{name, 1}});
}

}  // namespace

void EngineAnalyticsListener::OnDrawSkinWithCoins(const std::string&) {
    Count("SkinBought With Coins");
}

void EngineAnalyticsListener::OnDrawSkinWithAd(const std::string&) {
    Count("SkinBought With Ads");
}

// The id is sent as text with a prefix, so level 7 becomes "LevelId_7".
void EngineAnalyticsListener::OnAmmunitionDepleted(int levelId) {
    Send("Ammunition Depleted", {{"LevelId", fmt::format("LevelId_{}", levelId)}});
}

void EngineAnalyticsListener::OnLevelFinished(GameMode gameMode, int levelId) {
    const Json::Members parameters{{"GameMode", fmt::format("GameMode_{}", NameOf(gameMode))},
                                   {"LevelFinished", fmt::format("LevelFinished_{}", levelId)}};
    // The same parameters go out under two event names, so one finished level yields two events.
    Send("Special Progress", parameters);
    Send("Player Progress", parameters);
}

void EngineAnalyticsListener::OnSkipLevelDenied(int, int) {
    Count("Skip Level Denied");
}

void EngineAnalyticsListener::OnSkipLevelGranted(int, int) {
    Count("Skip Level Granted");
}

// Count does not fit the revive events, because their parameter key differs from the event name:
// it has no space.
void EngineAnalyticsListener::OnRevivePressed(int, int) {
    Send("Revive Pressed", {{"RevivePressed", 1}});
}

void EngineAnalyticsListener::OnReviveGranted(int, int) {
    Send("Revive Granted", {{"ReviveGranted", 1}});
}

void EngineAnalyticsListener::OnReviveDenied(int, int) {
    Send("Revive Denied", {{"ReviveDenied", 1}});
}

void EngineAnalyticsListener::OnSkinsButtonPressedInMainMenu() {
    Count("Skins Button Pressed in MainMenu");
}

void EngineAnalyticsListener::OnSkinsButtonPressedInGameRoom() {
    Count("Skins Button Pressed in GameRoom");
}

}  // namespace gridlash::inline CustomAnalytics
