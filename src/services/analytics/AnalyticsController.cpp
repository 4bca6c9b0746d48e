#include "services/analytics/AnalyticsController.h"

#include "services/analytics/AnalyticsListenerFactory.h"

namespace gridlash {
inline namespace CustomAnalytics {

IAnalyticsListener& AnalyticsController::listener() {
    static const auto created = AnalyticsListenerFactory::Create();
    return *created;
}

void AnalyticsController::OnDrawSkinWithCoins(const std::string& skinId) {
    listener().OnDrawSkinWithCoins(skinId);
}

void AnalyticsController::OnDrawSkinWithAd(const std::string& skinId) {
    listener().OnDrawSkinWithAd(skinId);
}

void AnalyticsController::OnAmmunitionDepleted(int levelId) {
    listener().OnAmmunitionDepleted(levelId);
}

void AnalyticsController::OnLevelFinished(GameMode gameMode, int levelId) {
    listener().OnLevelFinished(gameMode, levelId);
}

void AnalyticsController::OnSkipLevelDenied(int worldId, int levelId) {
    listener().OnSkipLevelDenied(worldId, levelId);
}

void AnalyticsController::OnSkipLevelGranted(int worldId, int levelId) {
    listener().OnSkipLevelGranted(worldId, levelId);
}

void AnalyticsController::OnRevivePressed(int worldId, int levelId) {
    listener().OnRevivePressed(worldId, levelId);
}

void AnalyticsController::OnReviveGranted(int worldId, int levelId) {
    listener().OnReviveGranted(worldId, levelId);
}

void AnalyticsController::OnReviveDenied(int worldId, int levelId) {
    listener().OnReviveDenied(worldId, levelId);
}

void AnalyticsController::OnSkinsButtonPressedInMainMenu() {
    listener().OnSkinsButtonPressedInMainMenu();
}

void AnalyticsController::OnSkinsButtonPressedInGameRoom() {
    listener().OnSkinsButtonPressedInGameRoom();
}

}  // namespace CustomAnalytics
}  // namespace gridlash
