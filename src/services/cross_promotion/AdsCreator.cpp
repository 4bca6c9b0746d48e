/*
 * Picks the component for an advert by its ShowType, adds it to a new object and hands it the
 * advert, which starts its downloads.
 */
#include "services/cross_promotion/AdsCreator.h"

#include "engine/scene/Template.h"
#include "services/cross_promotion/FullScreenAd.h"
#include "services/cross_promotion/SpecialBannerAd.h"

namespace gridlash {

void AdsCreator::CreateAdFromJson(const AdJson& advert) {
    if (advert.ShowType == AdShowType::SpecialBanner) CreateSpecialBannerAd(advert);
    if (advert.ShowType == AdShowType::FullScreen) CreateFullScreenAd(advert);
}

void AdsCreator::CreateFullScreenAd(const AdJson& advert) {
    Template("UI_FullScreenAd").Create().Add<FullScreenAd>().SetAdJson(advert);
}

// No template is needed: the picture is shown in a scene's slot, not on this object.
void AdsCreator::CreateSpecialBannerAd(const AdJson& advert) {
    Object::Create("UI_SpecialBannerAd").Add<SpecialBannerAd>().SetAdJson(advert);
}

}  // namespace gridlash
