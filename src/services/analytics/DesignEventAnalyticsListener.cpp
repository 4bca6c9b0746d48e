/*
 * Turns game events into design events, and a finished level into a progression event. Skips and
 * revives carry their world and level inside the event name, running out of ammunition carries the
 * level as a numeric value, and the skin events carry no detail. Only a finished level needs a
 * lookup in the game mode data before it is sent.
 */
#include "services/analytics/DesignEventAnalyticsListener.h"

#include "frame/levels/GameModeDataManager.h"
#include "platform/AnalyticsServices.h"

namespace gridlash::inline CustomAnalytics {

using namespace DesignAnalytics;

// The skin id is ignored, so purchases of different skins count under one event.
void DesignEventAnalyticsListener::OnDrawSkinWithCoins(const std::string&) {
    SendDesignEvent("SkinBought With Coins");
}

void DesignEventAnalyticsListener::OnDrawSkinWithAd(const std::string&) {
    SendDesignEvent("SkinBought With Ads");
}

// The level travels as the event's value, not in its name: level 12 is sent as "Level_Fail" with
// 12.0.
void DesignEventAnalyticsListener::OnAmmunitionDepleted(int levelId) {
    SendDesignEvent("Level_Fail", static_cast<float>(levelId));
}

void DesignEventAnalyticsListener::OnLevelFinished(GameMode gameMode, int levelId) {
    const GameModeData* modeData = GameModeDataManager::instance()->GetGameModeData(gameMode);
    // Trades the absolute level id for the level's world and its id as the data stores them. An
    // unknown mode or level gives null, and then nothing is sent.
    const LevelData* level = modeData ? modeData->GetLevel(levelId) : nullptr;
    if (!level) return;
    SendProgressionEvent(ProgressionStatus::Complete, NameOf(gameMode), std::to_string(level->worldId),
                         std::to_string(level->levelId));
}

void DesignEventAnalyticsListener::OnSkipLevelDenied(int worldId, int levelId) {
    SendDesignEvent(fmt::format("Skip_Denied:{0}:{1}", worldId, levelId));
}

void DesignEventAnalyticsListener::OnSkipLevelGranted(int worldId, int levelId) {
    SendDesignEvent(fmt::format("Skip_Granted:{0}:{1}", worldId, levelId));
}

void DesignEventAnalyticsListener::OnRevivePressed(int worldId, int levelId) {
    SendDesignEvent(fmt::format("Revive_Pressed:{0}:{1}", worldId, levelId));
}

void DesignEventAnalyticsListener::OnReviveGranted(int worldId, int levelId) {
    SendDesignEvent(fmt::format("Revive_Granted:{0}:{1}", worldId, levelId));
}

void DesignEventAnalyticsListener::OnReviveDenied(int worldId, int levelId) {
    SendDesignEvent(fmt::format("Revive_Denied:{0}:{1}", worldId, levelId));
}

void DesignEventAnalyticsListener::OnSkinsButtonPressedInMainMenu() {
    SendDesignEvent("Skins Button Pressed in MainMenu");
}

void DesignEventAnalyticsListener::OnSkinsButtonPressedInGameRoom() {
    SendDesignEvent("Skins Button Pressed in GameRoom");
}

}  // namespace gridlash::inline CustomAnalytics
