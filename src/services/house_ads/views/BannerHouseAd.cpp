/*
 * Shows a cached picture as a banner and opens its link when a press is released on it. Initialize
 * stores the advert and starts CreateSprite, which waits a frame, loads the picture, then either
 * reveals the banner and reports the view or destroys the object.
 */
#include "services/house_ads/views/BannerHouseAd.h"

#include "frame/utilities/ObjectExtensions.h"
#include "services/house_ads/cache/CacheFiles.h"

namespace gridlash {
namespace {

constexpr float pressedScale = 0.94f;

}  // namespace

void BannerHouseAd::Describe(Type<BannerHouseAd>& type) {
    type.Extends<PointerTrigger>();
    DescribeAdvert(type);
    type.State("isPressed", &BannerHouseAd::isPressed);
    type.Operation("OnClickAction", &BannerHouseAd::OnClickAction);
}

void BannerHouseAd::DefineConnections() {
    banner = &RequirePart(Owner(), "BannerImage");
    adImage = &banner->Require<Image>();
    adImage->sprite = {};
    frameImage = &RequirePart<Image>(Owner(), "Frame");
}

void BannerHouseAd::Initialize(const HouseAdDTO& advert) {
    TakeAdvert(advert);
    loading = advert;
    StartRoutine(CreateSprite(advert));
}

void BannerHouseAd::OnEnable() {
    if (loading) StartRoutine(CreateSprite(*loading));
}

Routine BannerHouseAd::CreateSprite(HouseAdDTO advert) {
    co_await NextFrame();
    // Cleared once the wait is over, so that a later OnEnable neither loads the picture again nor
    // reports a second view.
    loading.reset();
    adImage->sprite = LoadCachedPicture(advert.path + HouseAdDTO::pictureFile);
    if (!adImage->sprite) co_return Owner().Destroy();

    adImage->keepAspect = true;
    banner->SetActive(true);
    frameImage->Owner().SetActive(true);
    ReportView();
}

void BannerHouseAd::OnPointerUp() {
    // A pointer that slid off has already cleared isPressed through OnPointerExit, so letting go
    // elsewhere opens nothing.
    if (isPressed) OnClickAction();
    SetPressed(false);
}

void BannerHouseAd::SetPressed(bool pressed) {
    isPressed = pressed;
    const Vec2 scale(pressed ? pressedScale : 1);
    banner->SetLocalScale(scale);
    frameImage->Owner().SetLocalScale(scale);
}

}  // namespace gridlash
