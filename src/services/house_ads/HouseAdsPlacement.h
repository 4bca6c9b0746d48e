#pragma once

#include "engine/scene/Component.h"
#include "services/house_ads/HouseAdDTO.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Puts full-screen house adverts into the open scene.
namespace HouseAdsPlacement {

/// True when the placement had an advert, even one of a type that has no full-screen view. Nothing is asked
/// for while another full-screen advert is up.
bool CreateAdAtPlacement(Placement placement);
void CreateAd(Placement placement, HouseAdDTO houseAdDTO);

}  // namespace HouseAdsPlacement

/// A place for a banner, asked for once the player has agreed to adverts. Its object goes when there is
/// no advert.
class HouseAdsBannerPlacement : public Component {
public:
    static void Describe(Type<HouseAdsBannerPlacement>& type);

private:
    void OnStart() override;
    Routine AskOnceConsented();

    Placement placement = Placement::NON;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
