/*
 * Answers the listener interface with log lines for skin purchases and with a FatalError for the
 * rest. The class keeps no state, and the throwing methods share one private helper.
 */
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "services/analytics/IAnalyticsListener.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// The beginnings of a listener for the social network. The factory does not use it.
class SocialAnalyticsListener : public IAnalyticsListener {
public:
    void OnDrawSkinWithCoins(const std::string&) override {
        Log::Info("Social analytics: OnDrawSkinWithCoins");
    }

    void OnDrawSkinWithAd(const std::string&) override { Log::Info("Social analytics: OnDrawSkinWithAd"); }

    // Inside a group of listeners this exception would also end the loop, so listeners added later
    // would not hear the event.
    void OnAmmunitionDepleted(int) override { ThrowNotImplemented(__func__); }

    void OnLevelFinished(GameMode, int) override { ThrowNotImplemented(__func__); }

    void OnSkipLevelDenied(int, int) override { ThrowNotImplemented(__func__); }

    void OnSkipLevelGranted(int, int) override { ThrowNotImplemented(__func__); }

    void OnRevivePressed(int, int) override { ThrowNotImplemented(__func__); }

    void OnReviveGranted(int, int) override { ThrowNotImplemented(__func__); }

    void OnReviveDenied(int, int) override { ThrowNotImplemented(__func__); }

    void OnSkinsButtonPressedInMainMenu() override { ThrowNotImplemented(__func__); }

    void OnSkinsButtonPressedInGameRoom() override { ThrowNotImplemented(__func__); }

private:
    // Marked noreturn because it ends in a throw on its only path. The event argument is the bare
    // method name that __func__ gives in the caller.
    [[noreturn]] static void ThrowNotImplemented(const char* event) {
        throw FatalError("Social analytics: {} is not implemented", event);
    }
};

}  // namespace CustomAnalytics
}  // namespace gridlash
