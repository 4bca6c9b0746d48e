/*
 * Draws one wardrobe tile and passes presses on to the menu. The look is worked out anew from the
 * skin's shared data and from SkinsManager, so a refresh is enough after either has changed. Being
 * selected is not part of that state: it is a picture laid over it, which the next ShowState
 * replaces. Initialize must come before the other calls that read the skin or the menu.
 */
#include "collections/skins/SkinButton.h"

#include <array>
#include <utility>

#include "collections/skins/SkinsManager.h"
#include "collections/skins/SkinsMenu.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"
#include "frame/language/LanguageController.h"

namespace gridlash {
namespace {

// OutBack runs past its end before it settles, so the tile grows slightly beyond full size for a
// moment.
constexpr Tween<> popIn{.from = 0.3f, .to = 1, .time = 0.4f, .ease = Ease::OutBack};

}  // namespace

void SkinButton::Describe(Type<SkinButton>& type) {
    type.Required("ItemImage", &SkinButton::ItemImage);
    type.Required("PriceTag", &SkinButton::PriceTag);
    type.Field("ItemBuyButton", &SkinButton::ItemBuyButton);
    type.Field("basicTagSprite", &SkinButton::basicTagSprite);
    type.Field("ownedTagSprite", &SkinButton::ownedTagSprite);
    type.Field("equippedTagSprite", &SkinButton::equippedTagSprite);
    type.Field("achievementTagSprite", &SkinButton::achievementTagSprite);
    type.Field("achievementTagSpritePressed", &SkinButton::achievementTagSpritePressed);
    type.Field("basicButtonSprite", &SkinButton::basicButtonSprite);
    type.Field("ownedButtonSprite", &SkinButton::ownedButtonSprite);
    type.Field("equippedButtonSprite", &SkinButton::equippedButtonSprite);
    type.Field("selectedButtonSprite", &SkinButton::selectedButtonSprite);
    type.Field("achievementButtonSprite", &SkinButton::achievementButtonSprite);
    type.Required("previewImage", &SkinButton::previewImage);
    type.Required("priceText", &SkinButton::priceText);
    type.Required("coinImage", &SkinButton::coinImage);
    type.Field("priceTag", &SkinButton::priceTag);
    type.Field("priceColorBasic", &SkinButton::priceColorBasic);
    type.Field("priceColorAchievement", &SkinButton::priceColorAchievement);
    type.State("skinType", &SkinButton::skinType);
    type.State("targetScale", &SkinButton::targetScale);
    type.Operation("RefreshImages", &SkinButton::RefreshImages);
    type.Operation("ButtonPressed", &SkinButton::ButtonPressed);
    type.Operation("SetSelected", &SkinButton::SetSelected);
}

void SkinButton::Initialize(SkinsMenu& menu, SkinPartType type, SkinData& skin) {
    skinType = type;
    skinsMenu = &menu;
    skinData = &skin;
    RefreshImages();

    // A pop-in still running from an earlier Initialize would keep changing the scale alongside
    // the new one.
    StopTweens();
    // Its pictures are begun beside the frames, at the sizes it pops in at and comes to rest at (its
    // EntryScales); the nearest stands in for those in between. It pops in at once, so that the list never
    // shows empty: the frame that shows it takes over what the pool has not begun.
    Canvas::PrepareToShow(Owner());
    // The factor multiplies the scale recorded in OnCreate and not the current one, so repeated
    // pop-ins do not shrink the tile. A recorded scale of 2 starts at 0.6 and ends at 2.
    AnimationUpdate(popIn.from);
    StartTween(popIn, &SkinButton::AnimationUpdate);
}

// Selection changes only the tile's picture, so that entry is paired with the tag the tile shows
// now. Call this on a tile whose tag already has its usual picture.
void SkinButton::PrepareOtherStates() const {
    const std::array<std::pair<Sprite, Sprite>, 3> states{{{selectedButtonSprite, PriceTag->sprite},
                                                           {ownedButtonSprite, ownedTagSprite},
                                                           {equippedButtonSprite, equippedTagSprite}}};
    for (const auto& [tile, tag] : states) {
        Canvas::PrepareToShow(Owner(), {.pictures = {{&*ItemImage, tile}, {&*PriceTag, tag}}});
    }
}

void SkinButton::RefreshImages() {
    ShowState();
    previewImage->sprite =
        skinData->isUnlocked ? skinData->unlockedPreviewImage : skinData->lockedPreviewImage;
    // The size is taken from the sprite, so this has to follow the assignment above.
    previewImage->SetNativeSize();
}

SkinState SkinButton::State() const {
    // Wearing is tested before owning, so a worn skin does not show as merely owned.
    if (SkinsManager::instance()->IsEquipped(*skinData)) return SkinState::EQUIPED;
    return skinData->isUnlocked ? SkinState::OWNED : SkinState::DEFAULT;
}

void SkinButton::ShowState() {
    const SkinState state = State();
    const bool isReward = skinData->isAchievementReward;
    // The text stays visible for an unowned achievement reward, but the coin beside it is hidden,
    // since coins do not buy it.
    priceText->Owner().SetActive(state == SkinState::DEFAULT);
    coinImage->SetActive(state == SkinState::DEFAULT && !isReward);

    switch (state) {
        case SkinState::EQUIPED:
            ItemImage->sprite = equippedButtonSprite;
            PriceTag->sprite = equippedTagSprite;
            break;
        case SkinState::OWNED:
            ItemImage->sprite = ownedButtonSprite;
            PriceTag->sprite = ownedTagSprite;
            break;
        case SkinState::DEFAULT:
            ItemImage->sprite = isReward ? achievementButtonSprite : basicButtonSprite;
            PriceTag->sprite = isReward ? achievementTagSprite : basicTagSprite;
            priceText->color = isReward ? priceColorAchievement : priceColorBasic;
            // Both kinds show this same translated text; only its colour and the pictures tell
            // them apart.
            priceText->SetText(LanguageController::instance()->GetString("AchievementSkinButton_Unlock"));
            break;
    }
}

// For an owned skin both values lead to ShowState, so selecting it leaves its owned or worn look
// as it is.
void SkinButton::SetSelected(bool selected) {
    if (selected && !skinData->isUnlocked) {
        ItemImage->sprite = selectedButtonSprite;
    } else {
        ShowState();
    }
}

void SkinButton::ButtonPressed() {
    AudioController::instance()->Play("snd_button");
    if (skinData->isUnlocked) {
        skinsMenu->EquipSkin(*skinData);
    } else {
        skinsMenu->SkinPreview(*skinData);
    }
    // Equipping may have changed the state, so the tile is redrawn here. The selection comes last,
    // because a later ShowState would put the plain tile picture back over it.
    RefreshImages();
    skinsMenu->SkinButtonPressed(*this);
    SetSelected(true);
}

}  // namespace gridlash
