/*
 * Translates each event into one or more custom events and holds no state. Count covers the events
 * that need no more than their name, and the rest build their parameters in place. Ids that are
 * sent at all are sent as prefixed text, not as numbers.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "platform/AnalyticsServices.h"
#include "services/analytics/IAnalyticsListener.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// Sends the events as custom events with parameters.
class EngineAnalyticsListener : public IAnalyticsListener {
public:
    void OnDrawSkinWithCoins(const std::string&) override { Count("SkinBought With Coins"); }

    void OnDrawSkinWithAd(const std::string&) override { Count("SkinBought With Ads"); }

    void OnAmmunitionDepleted(int levelId) override {
        CustomEventAnalytics::Send("Ammunition Depleted", {{"LevelId", fmt::format("LevelId_{}", levelId)}});
    }

    // The level id is absolute and is sent without a lookup: level 7 gives "LevelFinished_7", next
    // to a "GameMode_" text made from the mode's name. The parameters are built once and shared by
    // both events.
    void OnLevelFinished(GameMode gameMode, int levelId) override {
        const Json::Members parameters{{"GameMode", fmt::format("GameMode_{}", NameOf(gameMode))},
                                       {"LevelFinished", fmt::format("LevelFinished_{}", levelId)}};
        CustomEventAnalytics::Send("Special Progress", parameters);
        CustomEventAnalytics::Send("Player Progress", parameters);
    }

    void OnSkipLevelDenied(int, int) override { Count("Skip Level Denied"); }

    void OnSkipLevelGranted(int, int) override { Count("Skip Level Granted"); }

    // The key "RevivePressed" is spelled apart from the event name "Revive Pressed", which is why
    // this calls Send itself.
    void OnRevivePressed(int, int) override {
        CustomEventAnalytics::Send("Revive Pressed", {{"RevivePressed", 1}});
    }

    void OnReviveGranted(int, int) override {
        CustomEventAnalytics::Send("Revive Granted", {{"ReviveGranted", 1}});
    }

    void OnReviveDenied(int, int) override {
        CustomEventAnalytics::Send("Revive Denied", {{"ReviveDenied", 1}});
    }

    void OnSkinsButtonPressedInMainMenu() override { Count("Skins Button Pressed in MainMenu"); }

    void OnSkinsButtonPressedInGameRoom() override { Count("Skins Button Pressed in GameRoom"); }

private:
    // Event name and parameter key are the same string here, so renaming an event also renames its
    // parameter.
    static void Count(const std::string& name) { CustomEventAnalytics::Send(name, {{name, 1}}); }
};

}  // namespace CustomAnalytics
}  // namespace gridlash
