#pragma once

#include <string>

#include "frame/levels/GameMode.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// Hears every event that the game reports. A level id that comes with a world id counts within that world;
/// any other is absolute.
class IAnalyticsListener {
public:
    virtual ~IAnalyticsListener() = default;

    virtual void OnDrawSkinWithCoins(const std::string& skinId) = 0;
    virtual void OnDrawSkinWithAd(const std::string& skinId) = 0;
    virtual void OnAmmunitionDepleted(int levelId) = 0;
    virtual void OnLevelFinished(GameMode gameMode, int levelId) = 0;
    virtual void OnSkipLevelDenied(int worldId, int levelId) = 0;
    virtual void OnSkipLevelGranted(int worldId, int levelId) = 0;
    virtual void OnRevivePressed(int worldId, int levelId) = 0;
    virtual void OnReviveGranted(int worldId, int levelId) = 0;
    virtual void OnReviveDenied(int worldId, int levelId) = 0;
    virtual void OnSkinsButtonPressedInMainMenu() = 0;
    virtual void OnSkinsButtonPressedInGameRoom() = 0;
};

}  // namespace CustomAnalytics
}  // namespace gridlash
