#pragma once

#include <vector>

#include "collections/loot_boxes/LootBoxPopUp.h"
#include "engine/ui/Button.h"

namespace gridlash {

class LootBoxController;

/// The preview's main button. It may lack either of its texts.
class LootBoxPreviewPanelActionButton : public Component {
public:
    static void Describe(Type<LootBoxPreviewPanelActionButton>& type);

    /// Adds to what the button does already.
    void SetActionOnButtonPressed(const Callback<>& action);
    void SetUnboxTime(int seconds);
    /// The button can be pressed only while the player can pay that.
    void SetUnboxPrice(int price);

private:
    Handle<Label> unboxTime;
    Handle<Label> unboxPriceText;
    Handle<Button> buttonComponent;
};

/// Shows what a chest may hold, above a button for the chest's next step.
class LootBoxPreviewPanel : public LootBoxPopUp {
public:
    static void Describe(Type<LootBoxPreviewPanel>& type);

    void InitializePanel(const LootBoxInInventory& lootBoxData, const Callback<>& action,
                         LootBoxController* lootBoxController);

    /// Swaps the button after the chest's state has changed.
    void UpdatePanel(const LootBoxInInventory& lootBoxData, const Callback<>& action);

    /// The button runs `action` and closes the preview.
    void SpawnActionButton(const LootBoxInInventory& lootBoxData, const Callback<>& action);
    void InitializePreviewItemsList(const std::vector<ItemInfo>& items);
    void OnCloseButtonPressed() { Close(); }

private:
    void CreateActionButton(const Template& button);
    void FollowCountdown();

    Template timeLockedActionButton;
    Template timeUnboxingActionButton;
    Template readyToOpenActionButton;
    Template previewItemMoney;
    Template previewItemGems;
    Template previewItemSkinElement;
    Handle<Object> actionButtonOrigin;
    Handle<Object> itemsListOrigin;
    /// These two are optional.
    Handle<Label> title;
    Handle<Image> chestPicture;

    Handle<LootBoxController> pressedLootBoxController;
    Handle<LootBoxPreviewPanelActionButton> actionButtonInstance;
};

}  // namespace gridlash
