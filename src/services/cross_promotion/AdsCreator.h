#pragma once

#include "services/cross_promotion/AdJson.h"

namespace gridlash {

/// Makes the object that downloads and shows a cross-promotion advert.
namespace AdsCreator {

/// Does nothing for a kind it does not know.
void CreateAdFromJson(const AdJson& advert);
void CreateFullScreenAd(const AdJson& advert);
void CreateSpecialBannerAd(const AdJson& advert);

}  // namespace AdsCreator

}  // namespace gridlash
