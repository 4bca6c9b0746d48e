/*
 * Sends gameplay events to the analytics listeners, provided the player has consented. Each public
 * method hands Report a pointer to the listener method of the same name along with its own
 * arguments; Report checks the consent and then makes the call on one shared listener. That
 * listener is built on first use, so none exists until an event arrives after consent.
 */
#include "services/analytics/AnalyticsController.h"

#include "services/analytics/AnalyticsListenerFactory.h"
#include "services/consent/RODO.h"

namespace gridlash {
inline namespace CustomAnalytics {
namespace {

// The static local is built once, on the first call, and reused until the program ends. Since
// C++11 that initialisation is also thread-safe.
IAnalyticsListener& Listener() {
    static const auto created = AnalyticsListenerFactory::Create();
    return *created;
}

/// What happens before the player has agreed is dropped, not held until they do.
template <class... Parameters, class... Arguments>
void Report(void (IAnalyticsListener::*event)(Parameters...), const Arguments&... arguments) {
    // The consent is read again for each event, so withdrawing it stops the reports at once.
    // Parameters and Arguments are separate packs because they deduce differently: for a skin id,
    // one gives const std::string& and the other std::string.
    if (RODO::IsConsentStored()) (Listener().*event)(arguments...);
}

}  // namespace

void AnalyticsController::OnDrawSkinWithCoins(const std::string& skinId) {
    Report(&IAnalyticsListener::OnDrawSkinWithCoins, skinId);
}

void AnalyticsController::OnDrawSkinWithAd(const std::string& skinId) {
    Report(&IAnalyticsListener::OnDrawSkinWithAd, skinId);
}

void AnalyticsController::OnAmmunitionDepleted(int levelId) {
    Report(&IAnalyticsListener::OnAmmunitionDepleted, levelId);
}

void AnalyticsController::OnLevelFinished(GameMode gameMode, int levelId) {
    Report(&IAnalyticsListener::OnLevelFinished, gameMode, levelId);
}

void AnalyticsController::OnSkipLevelDenied(int worldId, int levelId) {
    Report(&IAnalyticsListener::OnSkipLevelDenied, worldId, levelId);
}

void AnalyticsController::OnSkipLevelGranted(int worldId, int levelId) {
    Report(&IAnalyticsListener::OnSkipLevelGranted, worldId, levelId);
}

void AnalyticsController::OnRevivePressed(int worldId, int levelId) {
    Report(&IAnalyticsListener::OnRevivePressed, worldId, levelId);
}

void AnalyticsController::OnReviveGranted(int worldId, int levelId) {
    Report(&IAnalyticsListener::OnReviveGranted, worldId, levelId);
}

void AnalyticsController::OnReviveDenied(int worldId, int levelId) {
    Report(&IAnalyticsListener::OnReviveDenied, worldId, levelId);
}

void AnalyticsController::OnSkinsButtonPressedInMainMenu() {
    Report(&IAnalyticsListener::OnSkinsButtonPressedInMainMenu);
}

void AnalyticsController::OnSkinsButtonPressedInGameRoom() {
    Report(&IAnalyticsListener::OnSkinsButtonPressedInGameRoom);
}

}  // namespace CustomAnalytics
}  // namespace gridlash
