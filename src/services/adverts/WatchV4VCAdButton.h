#pragma once

#include "services/adverts/IWatchAdButton.h"

namespace gridlash {

/// Offers gems for a rewarded video whenever one is loaded.
class WatchV4VCAdButton : public Component {
public:
    /// Seconds between two looks for a video.
    static constexpr float V4VC_CHECK_DELAY = 0.5f;

    static void Describe(Type<WatchV4VCAdButton>& type);

    void ShowV4VCAd();
    void OnRewardEarned();
    void UpdatePanelView(bool rewardedAdLoaded) { watchAdButton->UpdateVisible(rewardedAdLoaded); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void BeginOffering();
    Routine PollForVideo();

    Handle<IWatchAdButton> watchAdButton;
    bool hasStarted = false;
};

}  // namespace gridlash
