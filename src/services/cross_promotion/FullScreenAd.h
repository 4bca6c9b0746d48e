#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/cross_promotion/AdJson.h"
#include "services/cross_promotion/AdsAnimationsController.h"
#include "services/http/LittleRequest.h"

namespace gridlash {

/// A cross-promotion picture that slides in over the main menu once its three pictures have arrived and no
/// other full-screen advert is up.
class FullScreenAd : public Component, public ILittleReceiver {
public:
    static void Describe(Type<FullScreenAd>& type);

    /// Starts the downloads.
    void SetAdJson(const AdJson& advert);
    void OnMessageReceived(const LittleResponse& response) override;

    /// Shows the advert if it can be shown.
    void CheckForAdFinalization();

    void OnCloseButtonClicked();
    void OnAdClicked();

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& sceneName);
    void TakePicture(const LittleResponse& response);
    bool HasAllPictures() const { return CenterImageSprite && PressedButtonSprite && ReleasedButtonSprite; }
    Routine GiveUpLater();
    /// While another full-screen advert is up, this one waits its turn.
    Routine ShowOnceTheScreenIsFree();

    int canvasOrder = 100;
    AdJson jsonForAd;
    std::string sceneNameToApear = "MainMenu";
    std::string closeButtonName = "FullScreenAdCloseButton";
    std::string centerImageName = "FullScreenAdImage";
    /// Fully shown and taking presses.
    bool isActive = false;
    /// The share of the screen that the picture fills.
    float endScaleModifier = 0.9f;
    float maxTimeToDestroyAd = 5;

    Sprite CenterImageSprite;
    Sprite PressedButtonSprite;
    Sprite ReleasedButtonSprite;

    Handle<Canvas> mainAdCanvas;
    Handle<Object> closeButtonObject;
    Handle<Button> closeButton;
    Handle<Image> closeButtonImage;
    Handle<Object> centerImageObject;
    Handle<Button> centerImageButton;
    Handle<Image> centerImage;
    Handle<AdsAnimationsController> animationsController;
    RoutineHandle waitingForScreen;
};

}  // namespace gridlash
