#pragma once

#include "frame/core/Subject.h"

namespace gridlash {

/// A source of adverts behind the `AdsController`.
class IAdsManager {
public:
    virtual Observable::Subject<>& OnRewardedAdWatched() = 0;
    virtual Observable::Subject<>& OnInterstitialAdClosed() = 0;

    virtual bool InterstitialAdLoaded() const = 0;
    virtual bool RewardedAdLoaded() const = 0;

    /// These two tell whether it now runs with the player's consent.
    virtual bool InitializeAds() = 0;
    virtual bool Reconfigure(bool value) = 0;

    virtual void ShowInterstitialAd() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void SetBannerVisibility(bool isVisible) = 0;

protected:
    virtual ~IAdsManager() = default;
};

}  // namespace gridlash
