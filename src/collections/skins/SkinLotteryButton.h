#pragma once

#include <vector>

#include "collections/skins/SkinData.h"
#include "collections/skins/SkinsLotteryPrices.h"
#include "engine/core/Asset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

class SkinsMenu;

/// Draws a new skin of the wardrobe's open tab, for coins or, when they are short, for an advert.
class SkinLotteryButton : public Component {
public:
    static void Describe(Type<SkinLotteryButton>& type);

    /// Takes stock of what can be won and at what price; hides the button when nothing can.
    void RefreshLotteryButton(SkinPartType partType);
    void DrawNewSkin();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void ShowAsAvailable(bool available);
    void ShowPrice();
    Sprite IconOf(SkinPartType partType) const;
    Routine Reward(SkinData* skin);

    Handle<Button> thisButton;
    Template rewardPanelPrefab;
    Asset<SkinsLotteryPrices> skinsLotteryPrices;
    Handle<Label> LotteryPriceText;
    Handle<Image> LotteryTypeImage;
    Handle<Image> LotteryPriceImage;
    Handle<Label> DrawText;
    Sprite AdSprite;
    Sprite CoinSprite;

    /// Degrees a frame.
    float rotationSpeed = 1;
    Handle<Image> Rays;
    Handle<Image> BackPanel;
    Color RaysColorLocked;
    Color RaysColorUnlocked;
    Color BackColorLocked;
    Color BackColorUnlocked;
    Color IconColorLocked;
    Color IconColorUnlocked;
    Sprite BodyTypeSprite;
    Sprite HairTypeSprite;
    Sprite AccessoriesTypeSprite;
    Sprite FacialTypeSprite;
    Sprite BallTypeSprite;
    Sprite SpecialTypeSprite;

    Handle<SkinsMenu> SkinsMenuController;
    std::vector<SkinData*> skinsToBeUnlocked;
    int currentPrice = 0;
    std::vector<int> lotteryPrices;
    SkinPartType currentPartType = SkinPartType::Body;
    bool notEnoughMoney = false;
};

}  // namespace gridlash
