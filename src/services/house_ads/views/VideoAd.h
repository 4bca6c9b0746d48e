#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/house_ads/views/HouseAdView.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Base of the video adverts. Either of their two buttons ends them at once.
class VideoAd : public Component, public HouseAdView {
public:
    static void Describe(Type<VideoAd>& type);

    virtual void DefineConnections();
    virtual void Initialize(const HouseAdDTO& advert);

    /// Fits the whole reference rectangle on the screen.
    void ScaleCanvas();

    /// The view goes, unseen, when its video cannot be played.
    void PlayVideo();

    void OnAdButtonClicked();
    void OnCloseButtonClicked();

private:
    /// Has something to report only if the focus is back before the pressed view has gone.
    void OnApplicationFocus(bool focused);

    std::string path;
    RenderTexture renderTexture;
    Handle<Image> adButtonImage;
    Handle<Label> adButtonText;
};

/// A video in a window, which may be closed at any time.
class WindowedVideoAd : public VideoAd {
public:
    static void Describe(Type<WindowedVideoAd>& type) { type.Extends<VideoAd>(); }
};

/// A full-screen video that counts down before it lets itself be closed.
class InterstitialVideoAd : public VideoAd {
public:
    static constexpr int timeToShowCloseButton = 5;

    static void Describe(Type<InterstitialVideoAd>& type) { type.Extends<VideoAd>(); }

    void DefineConnections() override;
    void Initialize(const HouseAdDTO& advert) override;

private:
    Routine ShowCloseButton();

    Handle<Button> closeButton;
    Handle<Object> closeButtonImage;
    Handle<Label> secondsLeftText;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
