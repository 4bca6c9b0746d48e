#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"
#include "services/house_ads/views/HouseAdView.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// A picture banner that opens its link when pressed, and stays.
class BannerHouseAd : public PointerTrigger, public HouseAdView {
public:
    static void Describe(Type<BannerHouseAd>& type);

    void DefineConnections();
    void Initialize(const HouseAdDTO& advert);
    void OnClickAction() { OpenLink(); }

    void OnPointerExit() override { SetPressed(false); }
    void OnPointerDown() override { SetPressed(true); }
    void OnPointerUp() override;
    bool Calls(std::string_view operation) const override {
        return operation == "BannerHouseAd.OnClickAction";
    }

private:
    /// The load ends with a screen that is switched off, so it is taken up again here.
    void OnEnable() override;
    Routine CreateSprite(HouseAdDTO advert);
    void SetPressed(bool pressed);

    bool isPressed = false;
    Handle<Object> banner;
    Handle<Image> adImage;
    Handle<Image> frameImage;
    std::optional<HouseAdDTO> loading;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
