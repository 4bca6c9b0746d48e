/*
 * Maps each game event to a call of DesignAnalytics, keeping no state of its own. Where a world
 * and a level come with the event, they are joined to its name with colons, so each pair gives a
 * separate event name. A finished level comes with a game mode and an absolute id instead, and is
 * first resolved through GameModeDataManager.
 */
#pragma once

#include "frame/levels/GameModeDataManager.h"
#include "platform/AnalyticsServices.h"
#include "services/analytics/IAnalyticsListener.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// Sends the events as design and progression events.
class DesignEventAnalyticsListener : public IAnalyticsListener {
public:
    // The unnamed parameter is deliberate: the event tells how the skin was paid for, not which
    // skin it was.
    void OnDrawSkinWithCoins(const std::string&) override {
        DesignAnalytics::SendDesignEvent("SkinBought With Coins");
    }

    void OnDrawSkinWithAd(const std::string&) override {
        DesignAnalytics::SendDesignEvent("SkinBought With Ads");
    }

    // The cast is exact for whole numbers up to 16,777,216, beyond which a float starts to skip
    // some.
    void OnAmmunitionDepleted(int levelId) override {
        DesignAnalytics::SendDesignEvent("Level_Fail", static_cast<float>(levelId));
    }

    void OnLevelFinished(GameMode gameMode, int levelId) override {
        // The manager must exist by the time a level finishes, as only the mode and level it
        // returns are checked for null.
        const GameModeData* modeData = GameModeDataManager::instance()->GetGameModeData(gameMode);
        const LevelData* level = modeData ? modeData->GetLevel(levelId) : nullptr;
        if (!level) return;
        DesignAnalytics::SendProgressionEvent(DesignAnalytics::ProgressionStatus::Complete, NameOf(gameMode),
                                              std::to_string(level->worldId), std::to_string(level->levelId));
    }

    // World 2 and level 5 give "Skip_Denied:2:5". Changing the order or the separator changes the
    // event names that get reported.
    void OnSkipLevelDenied(int worldId, int levelId) override {
        DesignAnalytics::SendDesignEvent(fmt::format("Skip_Denied:{0}:{1}", worldId, levelId));
    }

    void OnSkipLevelGranted(int worldId, int levelId) override {
        DesignAnalytics::SendDesignEvent(fmt::format("Skip_Granted:{0}:{1}", worldId, levelId));
    }

    void OnRevivePressed(int worldId, int levelId) override {
        DesignAnalytics::SendDesignEvent(fmt::format("Revive_Pressed:{0}:{1}", worldId, levelId));
    }

    void OnReviveGranted(int worldId, int levelId) override {
        DesignAnalytics::SendDesignEvent(fmt::format("Revive_Granted:{0}:{1}", worldId, levelId));
    }

    void OnReviveDenied(int worldId, int levelId) override {
        DesignAnalytics::SendDesignEvent(fmt::format("Revive_Denied:{0}:{1}", worldId, levelId));
    }

    void OnSkinsButtonPressedInMainMenu() override {
        DesignAnalytics::SendDesignEvent("Skins Button Pressed in MainMenu");
    }

    void OnSkinsButtonPressedInGameRoom() override {
        DesignAnalytics::SendDesignEvent("Skins Button Pressed in GameRoom");
    }
};

}  // namespace CustomAnalytics
}  // namespace gridlash
