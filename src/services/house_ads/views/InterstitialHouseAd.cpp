/*
 * Runs a picture advert from loading to removal. Initialize asks for the three frame sprites, adds
 * the animator, listens for focus and starts CreateSprite, which shows the picture a frame later
 * or destroys the advert if there is none. The close button and a return from the link both lead
 * to HidePanel, and the end of its animation calls DestroyAd. DefineConnections must come before
 * Initialize, which uses the sprite manager found there.
 */
#include "services/house_ads/views/InterstitialHouseAd.h"

#include "frame/utilities/ObjectExtensions.h"
#include "platform/Device.h"
#include "services/house_ads/cache/CacheFiles.h"

namespace gridlash {
namespace {

using Self = InterstitialHouseAd;

constexpr float pressedScale = 0.88f;

}  // namespace

void InterstitialHouseAd::Describe(Type<Self>& type) {
    DescribeAdvert(type);
    type.State("isPressed", &Self::isPressed);
    type.State("adButtonColor", &Self::adButtonColor);
    type.State("adButtonText", &Self::adButtonText);
    type.Operation("OnAdButtonClicked", &Self::OnAdButtonClicked);
    type.Operation("OnCloseButtonClicked", &Self::OnCloseButtonClicked);
    type.Operation("HidePanel", &Self::HidePanel);
    type.Operation("DestroyAd", &Self::DestroyAd);
    type.Operation("OnPointerDown", &Self::OnPointerDown);
    type.Operation("OnPointerUp", &Self::OnPointerUp);
    type.Operation("OnPointerExit", &Self::OnPointerExit);
}

void InterstitialHouseAd::DefineConnections() {
    adImage = &RequirePart<Image>(Owner(), "AdImage");
    headerImage = &RequirePart<Image>(Owner(), "Header");
    closeButtonImage = &RequirePart<Image>(Owner(), "CloseButtonImage");
    adButton = &RequirePart(Owner(), "AdButtonImage");
    adButtonTextComponent = &RequirePart<Label>(Owner(), "AdButtonText");
    houseAdsCachingSpritesManager = HouseAdsCachingSpritesManager::instance();
}

void InterstitialHouseAd::Initialize(const HouseAdDTO& advert) {
    TakeAdvert(advert);
    // The colour and the text are stored before the sprites are asked for, because
    // OnAdButtonReadFromCache reads both.
    adButtonColor = advert.adButtonColor;
    adButtonText = ButtonTextOf(advert);
    AskForFrameSprites();
    appearAnimator = &Owner().Add<InterstitialAppearAnimator>();
    Device::FocusChanged.Add({this, &Self::OnApplicationFocus});
    StartRoutine(CreateSprite(advert));
}

void InterstitialHouseAd::AskForFrameSprites() {
    using enum FileNameCachedSprite;
    // TakeAdvert must have set adType by now. Any type other than InterstitialPortrait gets the
    // landscape set.
    const bool portrait = adType == AdType::InterstitialPortrait;
    HouseAdsCachingSpritesManager& sprites = *houseAdsCachingSpritesManager;
    sprites.GetCachedSprite(
        portrait ? interstitial_portrait_image_header : interstitial_landscape_image_header,
        {this, &Self::OnHeaderReadFromCache});
    sprites.GetCachedSprite(
        portrait ? interstitial_portrait_image_close_button : interstitial_landscape_image_close_button,
        {this, &Self::OnCloseButtonReadFromCache});
    sprites.GetCachedSprite(
        portrait ? interstitial_portrait_image_ad_button : interstitial_landscape_image_ad_button,
        {this, &Self::OnAdButtonReadFromCache});
}

void InterstitialHouseAd::OnHeaderReadFromCache(const Sprite& sprite) {
    headerImage->ShowAtNativeSize(sprite);
}

void InterstitialHouseAd::OnCloseButtonReadFromCache(const Sprite& sprite) {
    closeButtonImage->ShowAtNativeSize(sprite);
}

void InterstitialHouseAd::OnAdButtonReadFromCache(const Sprite& sprite) {
    Image& image = adButton->Require<Image>();
    image.ShowAtNativeSize(sprite);
    // Takes the advert's colour but keeps the image's current alpha, which belongs to the
    // animator. A sprite that arrives while the button is hidden or fading in therefore does not
    // make it show early.
    image.color = adButtonColor.WithAlpha(image.color.a);
    adButtonTextComponent->text = adButtonText;
}

Routine InterstitialHouseAd::CreateSprite(HouseAdDTO advert) {
    co_await NextFrame();
    const Sprite picture = LoadCachedPicture(advert.path + HouseAdDTO::pictureFile);
    // Leaves before ReportView, so an advert without a picture never counts as seen.
    if (!picture) co_return DestroyAd();

    // Has to come before CalculateScale, which measures the image's rectangle at its native size.
    adImage->ShowAtNativeSize(picture);
    ReportView();
    appearAnimator->finalCanvasScale = CalculateScale();
    // Set before the panel appears; without it the panel would fade out but its object would
    // remain.
    appearAnimator->SetOnDisappearCompleteAction({this, &Self::DestroyAd});
    appearAnimator->AppearCanvas();
}

float InterstitialHouseAd::CalculateScale() const {
    const float viewHeight = Require<RectTransform>().Height();
    const float imageHeight = adImage->GetRect().Height();
    // A view 1080 high with an image 1350 high gives 0.8, while an image 900 high gives 1. An
    // image of height 0 also gives 1, with no division.
    return viewHeight < imageHeight ? viewHeight / imageHeight : 1;
}

void InterstitialHouseAd::OnPointerDown() {
    isPressed = true;
    SetAdButtonScale(pressedScale);
}

void InterstitialHouseAd::OnPointerUp() {
    if (isPressed) OnAdButtonClicked();
    // Ends the press in the same way as sliding off: the flag is cleared and the button returns to
    // full size.
    OnPointerExit();
}

void InterstitialHouseAd::OnPointerExit() {
    isPressed = false;
    SetAdButtonScale(1);
}

void InterstitialHouseAd::OnApplicationFocus(bool focused) {
    // ReportReturn is asked only when focus is gained, and is false unless the link was opened, so
    // switching apps for another reason leaves the advert up.
    if (focused && ReportReturn()) HidePanel();
}

void InterstitialHouseAd::OnCloseButtonClicked() {
    // Reported before the fade, so its duration is not counted in the time to close.
    ReportClose();
    HidePanel();
}

}  // namespace gridlash
