/*
 * Puts house adverts into the scene along two paths. For a full-screen advert, the manager is
 * asked for the placement's advert, its type picks a template and a view class, and the new view's
 * owner claims the full-screen slot before the view is filled. For a banner, a component waits
 * until consent is stored, asks the manager once and adds the view to its own object.
 */
#include "services/house_ads/HouseAdsPlacement.h"

#include "engine/scene/Template.h"
#include "services/adverts/FullScreenAdverts.h"
#include "services/consent/RODO.h"
#include "services/house_ads/HouseAdsManager.h"
#include "services/house_ads/views/BannerHouseAd.h"
#include "services/house_ads/views/InterstitialHouseAd.h"
#include "services/house_ads/views/VideoAd.h"

namespace gridlash {
namespace {

void Show(auto& view, const HouseAdDTO& advert) {
    // Both paths come through here, so a view has its connections before it is given an advert.
    view.DefineConnections();
    view.Initialize(advert);
}

template <class View>
void ShowTemplate(const char* name, const HouseAdDTO& advert) {
    auto& view = Template(name).Create<View>();
    FullScreenAdverts::Claim(view.Owner());
    Show(view, advert);
}

}  // namespace

bool HouseAdsPlacement::CreateAdAtPlacement(Placement placement) {
    // The advert stays in the cache for the next time.
    if (FullScreenAdverts::IsUp()) return false;
    const auto advert = HouseAdsManager::instance()->AskForPlacementAd(placement);
    if (advert) CreateAd(placement, *advert);
    return advert.has_value();
}

void HouseAdsPlacement::CreateAd(Placement placement, HouseAdDTO houseAdDTO) {
    // The cache fills in no placement id, so it is set here, on this method's own copy, before the
    // view reads it.
    houseAdDTO.placementId = static_cast<int>(placement);
    switch (houseAdDTO.adType) {
        case AdType::InterstitialPortrait:
            return ShowTemplate<InterstitialHouseAd>("InterstitialPortraitImagePanel", houseAdDTO);
        case AdType::InterstitialLandscape:
            return ShowTemplate<InterstitialHouseAd>("InterstitialLandscapeImagePanel", houseAdDTO);
        case AdType::FullScreenPortraitVideo:
            return ShowTemplate<InterstitialVideoAd>("FullScreenPortraitVideo", houseAdDTO);
        case AdType::FullScreenLandscapeVideo:
            return ShowTemplate<InterstitialVideoAd>("FullScreenLandscapeVideo", houseAdDTO);
        case AdType::WindowedPortraitVideo:
            return ShowTemplate<WindowedVideoAd>("WindowedPortraitVideo", houseAdDTO);
        case AdType::WindowedLandscapeVideo:
            return ShowTemplate<WindowedVideoAd>("WindowedLandscapeVideo", houseAdDTO);
        // A banner, or a stored number that matches no case, ends here with nothing created or
        // claimed.
        default:
            return;
    }
}

void HouseAdsBannerPlacement::Describe(Type<HouseAdsBannerPlacement>& type) {
    type.Field("placement", &HouseAdsBannerPlacement::placement);
}

void HouseAdsBannerPlacement::OnStart() {
    StartRoutine(AskOnceConsented());
}

Routine HouseAdsBannerPlacement::AskOnceConsented() {
    co_await Until(RODO::IsConsentStored);
    auto advert = HouseAdsManager::instance()->AskForPlacementAd(placement);
    if (!advert) co_return Owner().Destroy();
    // An advert of another type leaves the object in place without a view; only a missing advert
    // destroys it.
    if (advert->adType != AdType::Banner) co_return;
    advert->placementId = static_cast<int>(placement);
    Show(Owner().Add<BannerHouseAd>(), *advert);
}

}  // namespace gridlash
