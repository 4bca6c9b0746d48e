/*
 * Writes a log line for the two skin purchases and throws a FatalError for the other events. No
 * event is sent to a service from here.
 */
#include "services/analytics/SocialAnalyticsListener.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gridlash::inline CustomAnalytics {
namespace {

// The caller passes its own __func__, since here that would name this helper. OnLevelFinished
// gives "Social analytics: OnLevelFinished is not implemented", without the class name.
[[noreturn]] void ThrowNotImplemented(const char* event) {
    throw FatalError("Social analytics: {} is not implemented", event);
}

}  // namespace

// Logs the method's name but not the skin id.
void SocialAnalyticsListener::OnDrawSkinWithCoins(const std::string&) {
    Log::Info("Social analytics: OnDrawSkinWithCoins");
}

void SocialAnalyticsListener::OnDrawSkinWithAd(const std::string&) {
    Log::Info("Social analytics: OnDrawSkinWithAd");
}

// The exception goes up to whoever reported the event; AnalyticsListenersCompact does not catch it
// either.
void SocialAnalyticsListener::OnAmmunitionDepleted(int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnLevelFinished(GameMode, int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnSkipLevelDenied(int, int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnSkipLevelGranted(int, int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnRevivePressed(int, int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnReviveGranted(int, int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnReviveDenied(int, int) {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnSkinsButtonPressedInMainMenu() {
    ThrowNotImplemented(__func__);
}

void SocialAnalyticsListener::OnSkinsButtonPressedInGameRoom() {
    ThrowNotImplemented(__func__);
}

}  // namespace gridlash::inline CustomAnalytics
