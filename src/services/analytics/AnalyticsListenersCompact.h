/*
 * Lets a group of listeners stand in for one: the class is itself an IAnalyticsListener, so
 * whoever reports an event need not know how many hear it. Listeners are added first, and each
 * event then runs through the list before the call returns. The list is the only state, and it can
 * grow but not shrink.
 */
#pragma once

#include <memory>
#include <vector>

#include "services/analytics/IAnalyticsListener.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// Passes each event to several listeners, in the order they were added.
class AnalyticsListenersCompact : public IAnalyticsListener {
public:
    // The caller gives the listener up by moving it in. Ignoring null keeps the list free of
    // entries that the loops could not call.
    void AddListener(std::unique_ptr<IAnalyticsListener> listener) {
        if (listener) analyticsListeners.push_back(std::move(listener));
    }

    // A listener must not add another to this object while it handles an event: growing the vector
    // would invalidate the iterators of the running loop. This holds for each event below.
    void OnDrawSkinWithCoins(const std::string& skinId) override {
        for (const auto& listener : analyticsListeners) listener->OnDrawSkinWithCoins(skinId);
    }

    void OnDrawSkinWithAd(const std::string& skinId) override {
        for (const auto& listener : analyticsListeners) listener->OnDrawSkinWithAd(skinId);
    }

    void OnAmmunitionDepleted(int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnAmmunitionDepleted(levelId);
    }

    void OnLevelFinished(GameMode gameMode, int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnLevelFinished(gameMode, levelId);
    }

    void OnSkipLevelDenied(int worldId, int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnSkipLevelDenied(worldId, levelId);
    }

    void OnSkipLevelGranted(int worldId, int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnSkipLevelGranted(worldId, levelId);
    }

    void OnRevivePressed(int worldId, int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnRevivePressed(worldId, levelId);
    }

    void OnReviveGranted(int worldId, int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnReviveGranted(worldId, levelId);
    }

    void OnReviveDenied(int worldId, int levelId) override {
        for (const auto& listener : analyticsListeners) listener->OnReviveDenied(worldId, levelId);
    }

    void OnSkinsButtonPressedInMainMenu() override {
        for (const auto& listener : analyticsListeners) listener->OnSkinsButtonPressedInMainMenu();
    }

    void OnSkinsButtonPressedInGameRoom() override {
        for (const auto& listener : analyticsListeners) listener->OnSkinsButtonPressedInGameRoom();
    }

private:
    // Owns the listeners, which are destroyed together with this object through the interface's
    // virtual destructor. Holding unique_ptr also makes the class impossible to copy.
    std::vector<std::unique_ptr<IAnalyticsListener>> analyticsListeners;
};

}  // namespace CustomAnalytics
}  // namespace gridlash
