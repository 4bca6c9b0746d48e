/*
 * Downloads an advert's three pictures and brings them up in the scene named by sceneNameToApear.
 * Responses, arrivals in that scene and the end of a wait for another advert all lead to
 * CheckForAdFinalization, which goes ahead only with every picture there, the right scene active
 * and the full-screen claim won. isActive turns true when the appear animation ends, and both
 * presses are ignored until then. Leaving the scene rewinds the advert and releases the claim,
 * while closing it destroys the object.
 */
#include "services/cross_promotion/FullScreenAd.h"

#include "frame/utilities/ObjectExtensions.h"
#include "services/adverts/FullScreenAdverts.h"
#include "services/cross_promotion/WatchedAdsSerializer.h"
#include "services/http/LittleHttpNetworkRequester.h"
#include "services/http/ServerLink.h"

namespace gridlash {

void FullScreenAd::Describe(Type<FullScreenAd>& type) {
    type.Field("canvasOrder", &FullScreenAd::canvasOrder);
    type.State("jsonForAd", &FullScreenAd::jsonForAd);
    type.Field("sceneNameToApear", &FullScreenAd::sceneNameToApear);
    type.Field("closeButtonName", &FullScreenAd::closeButtonName);
    type.Field("centerImageName", &FullScreenAd::centerImageName);
    type.State("isActive", &FullScreenAd::isActive);
    type.Field("endScaleModifier", &FullScreenAd::endScaleModifier);
    type.Field("maxTimeToDestroyAd", &FullScreenAd::maxTimeToDestroyAd);
    type.Operation("CheckForAdFinalization", &FullScreenAd::CheckForAdFinalization);
    type.Operation("OnCloseButtonClicked", &FullScreenAd::OnCloseButtonClicked);
    type.Operation("OnAdClicked", &FullScreenAd::OnAdClicked);
}

void FullScreenAd::OnCreate() {
    Owner().KeepAcrossScenes();
    mainAdCanvas = &Require<Canvas>();
    centerImageObject = &RequirePart(Owner(), centerImageName);
    centerImageButton = &centerImageObject->Require<Button>();
    centerImage = &centerImageObject->Require<Image>();
    closeButtonObject = &RequirePart(Owner(), closeButtonName);
    closeButton = &closeButtonObject->Require<Button>();
    closeButtonImage = &closeButtonObject->Require<Image>();
    animationsController = &Require<AdsAnimationsController>();

    Scene::ActiveSceneChanged.Add({this, &FullScreenAd::OnSceneLoaded});
    mainAdCanvas->sortingOrder = canvasOrder;
    mainAdCanvas->SetEnabled(false);
    closeButton->Clicked.Add({this, &FullScreenAd::OnCloseButtonClicked});
    centerImageButton->Clicked.Add({this, &FullScreenAd::OnAdClicked});
}

void FullScreenAd::SetAdJson(const AdJson& advert) {
    jsonForAd = advert;
    for (const std::string& address : {advert.AdImagePath, advert.ButtonPressed, advert.ButtonReleased}) {
        LittleHttpNetworkRequester::instance()->DownloadSprite({.address = address, .sender = {this, *this}});
    }
}

void FullScreenAd::OnMessageReceived(const LittleResponse& response) {
    // A failed download leaves its sprite empty, so HasAllPictures stays false and the advert does
    // not come up.
    if (response.result && response.sprite) TakePicture(response);
    CheckForAdFinalization();
}

void FullScreenAd::TakePicture(const LittleResponse& response) {
    // One address may serve for several pictures: each of its responses then fills the next.
    if (response.address == jsonForAd.AdImagePath && !CenterImageSprite) {
        CenterImageSprite = response.sprite;
        centerImage->ShowAtNativeSize(CenterImageSprite);
    } else if (response.address == jsonForAd.ButtonReleased && !ReleasedButtonSprite) {
        ReleasedButtonSprite = response.sprite;
        closeButtonImage->ShowAtNativeSize(ReleasedButtonSprite);
    } else if (response.address == jsonForAd.ButtonPressed) {
        // With one address for both button pictures, the first response fills ReleasedButtonSprite
        // and the second falls through to here, because that sprite is then set.
        PressedButtonSprite = response.sprite;
        closeButton->pressedSprite = PressedButtonSprite;
        closeButtonImage->SetNativeSize();
    }
}

void FullScreenAd::CheckForAdFinalization() {
    if (Scene::ActiveName() != sceneNameToApear || !HasAllPictures()) return;
    if (!FullScreenAdverts::Claim(Owner())) {
        // Several calls may get here while another advert is up; the handle keeps each of them
        // from starting a wait of its own.
        if (!waitingForScreen) waitingForScreen = StartRoutine(ShowOnceTheScreenIsFree());
        return;
    }
    // The smaller ratio keeps the whole picture inside the canvas. For a canvas of 1080 x 1920 and
    // a picture of 1000 x 1200 the ratios are 1.08 and 1.6, so the scale is 1.08 * 0.9 = 0.972 and
    // the picture becomes 972 wide, 90% of the canvas.
    const Vec2 fit = mainAdCanvas->Size() / CenterImageSprite.Size();
    centerImageObject->SetLocalScale(Vec2(std::min(fit.x, fit.y) * endScaleModifier));
    animationsController->PlayApearAnimation({this, [this] { isActive = true; }});
}

Routine FullScreenAd::ShowOnceTheScreenIsFree() {
    co_await Until([] { return !FullScreenAdverts::IsUp(); });
    // Every condition is tested again, since the scene may have changed during the wait.
    CheckForAdFinalization();
}

void FullScreenAd::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName != sceneNameToApear) {
        // It came up just as the menu was being left, and waits for the next visit.
        isActive = false;
        mainAdCanvas->SetEnabled(false);
        animationsController->Rewind();
        // Given back while the advert is out of sight, so that another may come up; the next visit
        // has to claim the screen anew.
        FullScreenAdverts::Release(Owner());
    } else if (HasAllPictures()) {
        CheckForAdFinalization();
    } else {
        StartRoutine(GiveUpLater());
    }
}

Routine FullScreenAd::GiveUpLater() {
    co_await Seconds(maxTimeToDestroyAd);
    // The time counts from the arrival in the scene, not from the start of the downloads. If the
    // last picture comes after 3 of the 5 seconds, HasAllPictures is true here and the object
    // stays, even if the advert is still waiting for its turn.
    if (!isActive && !HasAllPictures()) Owner().Destroy();
}

void FullScreenAd::OnCloseButtonClicked() {
    // Clearing the flag while testing it lets one press through: a second one during the way out
    // cannot start the animation again.
    if (!std::exchange(isActive, false)) return;
    // A scene change during the way out would otherwise call Rewind and could cut off the
    // animation whose end destroys the object.
    Scene::ActiveSceneChanged.Remove({this, &FullScreenAd::OnSceneLoaded});
    animationsController->PlayDisapearAnimation({&Owner(), &Object::Destroy});
}

void FullScreenAd::OnAdClicked() {
    if (!isActive) return;
    // Only a click is recorded, so an advert that was merely closed may be offered again.
    // OnCloseButtonClicked comes last and does the clearing of isActive, which it needs to find
    // still set.
    if (auto* seen = Scene::Find<WatchedAdsSerializer>()) seen->AddSeenAd(jsonForAd.AdName);
    OpenServerLink(jsonForAd.AdUrl);
    OnCloseButtonClicked();
}

}  // namespace gridlash
