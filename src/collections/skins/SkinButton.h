#pragma once

#include "collections/skins/SkinData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

class SkinsMenu;

/// One skin's tile in the wardrobe.
class SkinButton : public Component {
public:
    static void Describe(Type<SkinButton>& type);

    /// Shows that skin and pops in.
    void Initialize(SkinsMenu& menu, SkinPartType type, SkinData& skin);
    /// Has the pictures of its other states prepared: chosen, owned and worn. Tiles are alike, so one
    /// tile's preparation serves them all.
    void PrepareOtherStates() const;
    const SkinData& GetSkinData() const { return *skinData; }
    void RefreshImages();

    /// Puts an owned skin on; any other is only tried on.
    void ButtonPressed();

    /// Only the tile of a skin that is not owned shows its selection.
    void SetSelected(bool selected);

private:
    void OnCreate() override { targetScale = Owner().LocalScale(); }

    SkinState State() const;
    void ShowState();
    void AnimationUpdate(float factor) { Owner().SetLocalScale(targetScale * factor); }

    Handle<Image> ItemImage;
    Handle<Image> PriceTag;
    Handle<Button> ItemBuyButton;
    Sprite basicTagSprite;
    Sprite ownedTagSprite;
    Sprite equippedTagSprite;
    Sprite achievementTagSprite;
    Sprite achievementTagSpritePressed;
    Sprite basicButtonSprite;
    Sprite ownedButtonSprite;
    Sprite equippedButtonSprite;
    Sprite selectedButtonSprite;
    Sprite achievementButtonSprite;
    Handle<Image> previewImage;
    Handle<Label> priceText;
    Handle<Object> coinImage;
    Handle<Object> priceTag;
    Color priceColorBasic;
    Color priceColorAchievement;

    SkinPartType skinType = SkinPartType::Body;
    Handle<SkinsMenu> skinsMenu;
    SkinData* skinData = nullptr;
    Vec2 targetScale{1};
};

}  // namespace gridlash
