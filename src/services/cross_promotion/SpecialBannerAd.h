#pragma once

#include "engine/scene/Component.h"
#include "services/cross_promotion/AdJson.h"
#include "services/http/LittleRequest.h"

namespace gridlash {

/// Holds a cross-promotion banner for the whole run and puts it into each scene that has a slot for it.
class SpecialBannerAd : public Component, public ILittleReceiver {
public:
    static void Describe(Type<SpecialBannerAd>& type);

    /// Starts the download.
    void SetAdJson(const AdJson& advert);
    void OnMessageReceived(const LittleResponse& response) override;
    void TryShowAd();

private:
    void OnCreate() override;

    AdJson jsonForAd;
    Sprite adSprite;
    bool readyToShow = false;
};

/// The slot, on an object named "UI_BannerAd".
class BannerAds : public Component {
public:
    static void Describe(Type<BannerAds>& type);

    void SetSprite(const Sprite& sprite);
    void SetUrl(std::string url) { AdAddress = std::move(url); }
    void OnButtonPressed() const;

private:
    void OnCreate() override;

    std::string AdAddress;
    bool visible = false;
};

}  // namespace gridlash
