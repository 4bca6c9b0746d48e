#pragma once

#include <vector>

#include "collections/skins/SkinsList.h"
#include "engine/render/PreparedPictures.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/core/BackManager.h"
#include "screens/common/SlidingPanel.h"

namespace gridlash {

class BallSpriteAdjuster;
class CharacterSkin;
class SkinButton;
class SkinLotteryButton;
class SkinsManager;
class SkinTypeButton;

/// The wardrobe: a tab of tiles for each part type, to try skins on, buy them and wear them.
/// It dresses the character view of the open scene.
class SkinsMenu : public SlidingPanel, public IBackAction {
public:
    static void Describe(Type<SkinsMenu>& type);

    SkinsMenu() : SlidingPanel(Side::Left) {}

    /// Opens that tab, and takes off whatever was only tried on.
    void ActivateButtonSetsForType(SkinPartType type);

    /// Moves the selection to that tile.
    void SkinButtonPressed(SkinButton& button);
    void EquipSkin(SkinData& data);
    void SkinPreview(SkinData& skinData);

    /// Buys the skin that was last tried on.
    void BuyAnEquipSkin();
    void BuyButtonPressed() { BuyAnEquipSkin(); }

    /// These two do nothing for a skin that is not on the open tab.
    void ScrollViewToSkin(const SkinData& scrollTo);
    void RefreshSelectedSkin(const SkinData& refreshTarget, bool equip);

    void OnBackAction() override;

    /// Shows the first tab, its tiles and its draw, and the coins, as it opens on it. The wardrobe that comes
    /// to life shows them as it starts; one built hidden, whose parts never come to life, has them dressed
    /// too, so that their pictures are prepared with the rest.
    void Dress() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void DimIn() override;
    void MoveIn() override;
    void MoveOut() override;
    void FadingTween(float alpha) override;
    void ScrollingTween(Vec2 position) { content->SetAnchoredPosition(position); }

    /// That tab open, with its draw and its tiles in the order of their prices in place of those shown.
    void ShowTab(SkinPartType type);
    void FindSkins();
    void ShowTile(SkinData& skin);
    /// What the tiles in use show can no longer be shown: a tile shows it again only once it is prepared
    /// anew.
    void LetGoOfTiles() const;
    SkinButton& TakeTile();
    SkinButton* FindTile(const SkinData& skin) const;
    void RefreshTiles();
    void RefreshCoins();
    void OfferChosenSkin();
    /// Prepares the buy button for the prices of `skins`, and lets go of what it was prepared for before:
    /// it cannot show another tab's prices.
    void PrepareTheBuyButton(const std::vector<SkinData*>& skins);
    /// The bought skin is shown as owned once it is on the disk.
    Routine ShowBoughtOnceSaved();
    void UndoTryOn();

    Template skinButtonPrefab;
    Handle<RectTransform> content;
    Handle<Object> skinsButtonsHolder;
    Handle<Object> achievementSkinsButtonsHolder;
    Handle<SkinLotteryButton> lotteryButton;
    std::vector<Handle<SkinTypeButton>> skinTypeButtons;
    Handle<Object> achievementLabel;
    Handle<CanvasGroup> BackButton;
    Handle<Label> CoinsText;
    Handle<Button> buyButton;
    Handle<Label> buyPriceText;
    /// What the buy button was prepared for, for the tab on show.
    PreparedPictures buyButtonPrepared;

    /// Stands in for the buy button while a cabinet's reward is tried on.
    Handle<Object> rewardHint;

    Handle<CharacterSkin> characterSkin;
    Handle<BallSpriteAdjuster> ballSkin;
    Handle<SkinsManager> skinsManager;
    SkinsByType skinsPartDictionary;
    SkinData* chosenSkinData = nullptr;

    /// The pool of tiles; the first `buttonsPoolPosition` are in use.
    std::vector<Handle<SkinButton>> skinButtons;
    int buttonsPoolPosition = 0;
    Handle<SkinButton> previousSelected;
};

/// Moves the wardrobe's close button away from the rounded corner of a screen with a notch.
class SkinsPanelCloseButtonNotchAdjustment : public Component {
    void OnCreate() override;
};

}  // namespace gridlash
