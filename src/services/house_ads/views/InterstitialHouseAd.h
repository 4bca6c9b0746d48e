#pragma once

#include "services/house_ads/cache/HouseAdsCachingSpritesManager.h"
#include "services/house_ads/views/HouseAdView.h"
#include "services/house_ads/views/InterstitialAppearAnimator.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// A full-screen picture advert. It stays until it is closed, or until the player is back from its link.
class InterstitialHouseAd : public Component, public HouseAdView {
public:
    static void Describe(Type<InterstitialHouseAd>& type);

    void DefineConnections();
    void Initialize(const HouseAdDTO& advert);

    void OnAdButtonClicked() { LeaveThroughLink(); }
    void OnCloseButtonClicked();
    void HidePanel() { appearAnimator->DisappearPanel(); }
    void DestroyAd() { Owner().Destroy(); }

    /// Shrinks the picture to the height of the screen, and never enlarges it.
    float CalculateScale() const;

    // The pointer on the advert's button.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

private:
    void OnApplicationFocus(bool focused);
    void AskForFrameSprites();
    void OnHeaderReadFromCache(const Sprite& sprite);
    void OnCloseButtonReadFromCache(const Sprite& sprite);
    void OnAdButtonReadFromCache(const Sprite& sprite);
    Routine CreateSprite(HouseAdDTO advert);
    void SetAdButtonScale(float scale) { adButton->SetLocalScale(Vec2(scale)); }

    bool isPressed = false;
    Color adButtonColor;
    std::string adButtonText;

    Handle<Image> adImage;
    Handle<Image> headerImage;
    Handle<Image> closeButtonImage;
    Handle<Object> adButton;
    Handle<Label> adButtonTextComponent;
    Handle<HouseAdsCachingSpritesManager> houseAdsCachingSpritesManager;
    Handle<InterstitialAppearAnimator> appearAnimator;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
