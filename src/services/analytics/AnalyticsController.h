#pragma once

#include <string>

#include "frame/levels/GameMode.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// Where the game reports its events, without knowing which analytics services hear them. Nothing is sent
/// without the player's consent.
class AnalyticsController {
public:
    static void OnDrawSkinWithCoins(const std::string& skinId);
    static void OnDrawSkinWithAd(const std::string& skinId);
    static void OnAmmunitionDepleted(int levelId);
    static void OnLevelFinished(GameMode gameMode, int levelId);
    static void OnSkipLevelDenied(int worldId, int levelId);
    static void OnSkipLevelGranted(int worldId, int levelId);
    static void OnRevivePressed(int worldId, int levelId);
    static void OnReviveGranted(int worldId, int levelId);
    static void OnReviveDenied(int worldId, int levelId);
    static void OnSkinsButtonPressedInMainMenu();
    static void OnSkinsButtonPressedInGameRoom();
};

}  // namespace CustomAnalytics
}  // namespace gridlash
