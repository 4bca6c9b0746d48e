#pragma once

#include <memory>
#include <vector>

#include "services/analytics/IAnalyticsListener.h"

namespace gridlash::inline CustomAnalytics {

/// Passes each event to several listeners, in the order they were added.
class AnalyticsListenersCompact : public IAnalyticsListener {
public:
    void AddListener(std::unique_ptr<IAnalyticsListener> listener);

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

private:
    std::vector<std::unique_ptr<IAnalyticsListener>> analyticsListeners;
};

}  // namespace gridlash::inline CustomAnalytics
