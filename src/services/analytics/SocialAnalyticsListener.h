#pragma once

#include "services/analytics/IAnalyticsListener.h"

namespace gridlash::inline CustomAnalytics {

/// The beginnings of a listener for the social network. The factory does not use it.
class SocialAnalyticsListener : public IAnalyticsListener {
public:
    void OnDrawSkinWithCoins(const std::string& skinId) override;
    void OnDrawSkinWithAd(const std::string& skinId) override;
    void OnAmmunitionDepleted(int levelId) override;
    void OnLevelFinished(GameMode gameMode, int levelId) override;
    void OnSkipLevelDenied(int worldId, int levelId) override;
    void OnSkipLevelGranted(int worldId, int levelId) override;
    void OnRevivePressed(int worldId, int levelId) override;
    void OnReviveGranted(int worldId, int levelId) override;
    void OnReviveDenied(int worldId, int levelId) override;
    void OnSkinsButtonPressedInMainMenu() override;
    void OnSkinsButtonPressedInGameRoom() override;
};

}  // namespace gridlash::inline CustomAnalytics
