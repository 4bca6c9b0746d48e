/*
 * Plays a cached video advert and handles its two buttons. DefineConnections must run first, as it
 * fetches the texture and button parts that Initialize uses. Initialize fills in the button,
 * listens for focus and starts the video; a view is reported only if playback starts. The
 * full-screen kind adds a countdown that holds back its close button.
 */
#include "services/house_ads/views/VideoAd.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "frame/profile/UserPreferences.h"
#include "frame/utilities/ObjectExtensions.h"
#include "platform/Device.h"
#include "services/house_ads/views/RenderTextureGUI.h"

namespace gridlash {
namespace {

// Looks among the children first and falls back on the view's own object.
template <class T>
T& RequireBelow(const Object& view) {
    T* found = view.GetInChildren<T>();
    return found ? *found : view.Require<T>();
}

}  // namespace

void VideoAd::Describe(Type<VideoAd>& type) {
    DescribeAdvert(type);
    type.State("path", &VideoAd::path);
    type.Operation("ScaleCanvas", &VideoAd::ScaleCanvas);
    type.Operation("PlayVideo", &VideoAd::PlayVideo);
    type.Operation("OnAdButtonClicked", &VideoAd::OnAdButtonClicked);
    type.Operation("OnCloseButtonClicked", &VideoAd::OnCloseButtonClicked);
}

void VideoAd::DefineConnections() {
    renderTexture = RequireBelow<RenderTextureGUI>(Owner()).GetRenderTexture();
    adButtonImage = &RequirePart<Image>(Owner(), "AdButtonImage");
    adButtonText = &RequirePart<Label>(Owner(), "AdButtonText");
    ScaleCanvas();
}

void VideoAd::Initialize(const HouseAdDTO& advert) {
    TakeAdvert(advert);
    path = advert.path;
    // The button is opaque whatever alpha the advert's colour has.
    adButtonImage->color = advert.adButtonColor.WithAlpha(1);
    adButtonText->text = ButtonTextOf(advert);
    Device::FocusChanged.Add({this, &VideoAd::OnApplicationFocus});
    PlayVideo();
}

void VideoAd::OnApplicationFocus(bool focused) {
    if (focused) ReportReturn();
}

void VideoAd::ScaleCanvas() {
    Canvas& canvas = Require<Canvas>();
    const Vec2 reference = canvas.ReferenceSize();
    // 0 follows the width and 1 the height. For a 1920 by 1080 reference (1.78), a 4:3 screen
    // (1.33) is narrower and gets 0, a 20:9 one (2.22) gets 1.
    canvas.SetMatch(Screen::Aspect() < reference.x / reference.y ? 0 : 1);
}

void VideoAd::PlayVideo() {
    VideoPlayer& player = RequireBelow<VideoPlayer>(Owner());
    const UserPreferences* preferences = UserPreferences::instance();
    // With no preferences to ask, the sound stays on.
    player.mute = preferences && !preferences->playerData.sound;
    if (player.Play(path + HouseAdDTO::videoFile, renderTexture)) return ReportView();

    // Switched off first, so the view is hidden whenever the destruction takes effect.
    Owner().SetActive(false);
    Owner().Destroy();
}

void VideoAd::OnAdButtonClicked() {
    LeaveThroughLink();
    // The view goes even if no link could be opened; in that case no click is reported.
    Owner().Destroy();
}

void VideoAd::OnCloseButtonClicked() {
    ReportClose();
    Owner().Destroy();
}

void InterstitialVideoAd::DefineConnections() {
    closeButton = &RequirePart<Button>(Owner(), "CloseButton");
    closeButtonImage = &RequirePart(Owner(), "CloseButtonImage");
    secondsLeftText = &RequirePart<Label>(Owner(), "SecondsLeftText");
    VideoAd::DefineConnections();
}

void InterstitialVideoAd::Initialize(const HouseAdDTO& advert) {
    VideoAd::Initialize(advert);
    StartRoutine(ShowCloseButton());
}

Routine InterstitialVideoAd::ShowCloseButton() {
    closeButton->interactable = false;
    // Shows 5, 4, 3, 2, 1 for a second each and never 0. Real seconds keep the count going while
    // game time is paused.
    for (int secondsLeft = timeToShowCloseButton; secondsLeft > 0; --secondsLeft) {
        secondsLeftText->text = std::to_string(secondsLeft);
        co_await RealSeconds(1);
    }
    secondsLeftText->Owner().SetActive(false);
    closeButtonImage->SetActive(true);
    closeButton->interactable = true;
}

}  // namespace gridlash
