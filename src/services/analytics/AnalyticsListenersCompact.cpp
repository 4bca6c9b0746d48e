/*
 * Fans one analytics event out to several listeners, so that a caller can hold a single
 * IAnalyticsListener. AddListener fills the list, and each event method walks it from front to
 * back, calling the same method with the same arguments. While the list is empty, an event does
 * nothing.
 */
#include "services/analytics/AnalyticsListenersCompact.h"

namespace gridlash::inline CustomAnalytics {

// Takes ownership of the listener. A null one is dropped here, which lets the event loops call
// through each pointer without a check.
void AnalyticsListenersCompact::AddListener(std::unique_ptr<IAnalyticsListener> listener) {
    if (listener) analyticsListeners.push_back(std::move(listener));
}

// Nothing is caught in the loop, so an exception from one listener leaves it and those further
// back miss the event. The other events behave alike.
void AnalyticsListenersCompact::OnDrawSkinWithCoins(const std::string& skinId) {
    for (const auto& listener : analyticsListeners) listener->OnDrawSkinWithCoins(skinId);
}

void AnalyticsListenersCompact::OnDrawSkinWithAd(const std::string& skinId) {
    for (const auto& listener : analyticsListeners) listener->OnDrawSkinWithAd(skinId);
}

void AnalyticsListenersCompact::OnAmmunitionDepleted(int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnAmmunitionDepleted(levelId);
}

void AnalyticsListenersCompact::OnLevelFinished(GameMode gameMode, int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnLevelFinished(gameMode, levelId);
}

// Both ids pass through unchanged; a listener that needs another form converts them itself.
void AnalyticsListenersCompact::OnSkipLevelDenied(int worldId, int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnSkipLevelDenied(worldId, levelId);
}

void AnalyticsListenersCompact::OnSkipLevelGranted(int worldId, int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnSkipLevelGranted(worldId, levelId);
}

void AnalyticsListenersCompact::OnRevivePressed(int worldId, int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnRevivePressed(worldId, levelId);
}

void AnalyticsListenersCompact::OnReviveGranted(int worldId, int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnReviveGranted(worldId, levelId);
}

void AnalyticsListenersCompact::OnReviveDenied(int worldId, int levelId) {
    for (const auto& listener : analyticsListeners) listener->OnReviveDenied(worldId, levelId);
}

void AnalyticsListenersCompact::OnSkinsButtonPressedInMainMenu() {
    for (const auto& listener : analyticsListeners) listener->OnSkinsButtonPressedInMainMenu();
}

void AnalyticsListenersCompact::OnSkinsButtonPressedInGameRoom() {
    for (const auto& listener : analyticsListeners) listener->OnSkinsButtonPressedInGameRoom();
}

}  // namespace gridlash::inline CustomAnalytics
