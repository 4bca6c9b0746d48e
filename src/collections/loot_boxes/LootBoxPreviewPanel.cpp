/*
 * Builds the preview of a chest: an action button that suits its state, a row for each possible
 * prize, its name and its picture. For a chest that is counting down, the button is hooked to the
 * controller's two callbacks, which keep its time and price current. When the wait ends, the
 * controller calls UpdatePanel to replace the button. Pressing the button triggers both the
 * controller's action and the closing of the panel.
 */
#include "collections/loot_boxes/LootBoxPreviewPanel.h"

#include "collections/loot_boxes/LootBoxController.h"
#include "collections/loot_boxes/LootBoxesManager.h"
#include "frame/language/LanguageController.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/utilities/StringFormater.h"

namespace gridlash {
namespace {

using ActionButton = LootBoxPreviewPanelActionButton;

}  // namespace

void LootBoxPreviewPanelActionButton::Describe(Type<ActionButton>& type) {
    type.Needs<Button>();
    type.Field("unboxTime", &ActionButton::unboxTime);
    type.Field("unboxPriceText", &ActionButton::unboxPriceText);
    type.Operation("SetUnboxTime", &ActionButton::SetUnboxTime);
    type.Operation("SetUnboxPrice", &ActionButton::SetUnboxPrice);
}

void LootBoxPreviewPanelActionButton::SetActionOnButtonPressed(const Callback<>& action) {
    // Looked up on first use, here and in SetUnboxPrice, so the two may be called in either order.
    if (!buttonComponent) buttonComponent = &Require<Button>();
    // Adds to the handlers already there and does not replace them; SpawnActionButton relies on
    // this to attach two.
    buttonComponent->Clicked.Add(action);
}

void LootBoxPreviewPanelActionButton::SetUnboxTime(int seconds) {
    // A button template may leave out the time label; the countdown's reports then change only the
    // price.
    if (unboxTime) unboxTime->SetText(StringFormater::FormatSeconds(seconds));
}

void LootBoxPreviewPanelActionButton::SetUnboxPrice(int price) {
    if (!buttonComponent) buttonComponent = &Require<Button>();
    // Decided afresh with each reported price, so a button can become usable as the price falls.
    // This is also what enables the button that SpawnActionButton switches off, and it happens
    // even without a price label.
    buttonComponent->SetInteractable(PlayerCurrency::HaveMoney(price));
    if (!unboxPriceText) return;
    const std::string open = LanguageController::instance()->GetString("LootBoxes_PreviewActionButton_Open");
    unboxPriceText->SetText(fmt::format("{} {}", open, price));
}

void LootBoxPreviewPanel::Describe(Type<LootBoxPreviewPanel>& type) {
    type.Extends<LootBoxPopUp>();
    type.Field("timeLockedActionButton", &LootBoxPreviewPanel::timeLockedActionButton);
    type.Field("timeUnboxingActionButton", &LootBoxPreviewPanel::timeUnboxingActionButton);
    type.Field("readyToOpenActionButton", &LootBoxPreviewPanel::readyToOpenActionButton);
    type.Field("previewItemMoney", &LootBoxPreviewPanel::previewItemMoney);
    type.Field("previewItemGems", &LootBoxPreviewPanel::previewItemGems);
    type.Field("previewItemSkinElement", &LootBoxPreviewPanel::previewItemSkinElement);
    type.Field("actionButtonOrigin", &LootBoxPreviewPanel::actionButtonOrigin);
    type.Required("itemsListOrigin", &LootBoxPreviewPanel::itemsListOrigin);
    type.Field("title", &LootBoxPreviewPanel::title);
    type.Field("chestPicture", &LootBoxPreviewPanel::chestPicture);
    type.Operation("OnCloseButtonPressed", &LootBoxPreviewPanel::OnCloseButtonPressed);
}

void LootBoxPreviewPanel::InitializePanel(const LootBoxInInventory& lootBoxData, const Callback<>& action,
                                          LootBoxController* lootBoxController) {
    // Must be set before the button is made, because FollowCountdown reads it to attach the
    // callbacks.
    pressedLootBoxController = lootBoxController;
    SpawnActionButton(lootBoxData, action);

    const LootBoxType rarity = lootBoxData.lootBoxType;
    // Without a definition the prize list stays empty, but the button, title and picture are still
    // set up.
    if (const LootBoxInfo* info = LootBoxesManager::instance()->GetLootBoxInfoOfType(rarity)) {
        InitializePreviewItemsList(info->itemsInfo);
    }
    const std::string nameKey = fmt::format("LootBoxes_Name_{}", NameOf(rarity));
    if (title) title->SetText(LanguageController::instance()->GetString(nameKey));
    if (chestPicture && lootBoxController) chestPicture->sprite = lootBoxController->ChestSprite();
}

void LootBoxPreviewPanel::UpdatePanel(const LootBoxInInventory& lootBoxData, const Callback<>& action) {
    // There is nothing to replace if no action button exists.
    if (!actionButtonInstance) return;
    // The old button goes as a whole, since each state has its own template and the old one still
    // carries the previous action.
    actionButtonInstance->Owner().Destroy();
    SpawnActionButton(lootBoxData, action);
}

void LootBoxPreviewPanel::SpawnActionButton(const LootBoxInInventory& lootBoxData, const Callback<>& action) {
    switch (lootBoxData.state) {
        case LootBoxInInventoryState::TimeLocked:
            CreateActionButton(timeLockedActionButton);
            actionButtonInstance->SetUnboxTime(lootBoxData.GetTimeToOpenLootBox());
            break;
        case LootBoxInInventoryState::TimeUnboxing:
            CreateActionButton(timeUnboxingActionButton);
            // It opens for the price that the countdown will show it.
            actionButtonInstance->Require<Button>().SetInteractable(false);
            // Called after the button is created, because the callbacks are bound to that
            // instance.
            FollowCountdown();
            break;
        case LootBoxInInventoryState::ReadyToOpen:
            CreateActionButton(readyToOpenActionButton);
            break;
    }
    if (!actionButtonInstance) return;
    // The chest's action is attached first and the closing second, so one press is wired to both.
    actionButtonInstance->SetActionOnButtonPressed(action);
    actionButtonInstance->SetActionOnButtonPressed({this, &LootBoxPreviewPanel::OnCloseButtonPressed});
}

void LootBoxPreviewPanel::CreateActionButton(const Template& button) {
    // Overwrites the handle to any former button, so UpdatePanel destroys that one beforehand.
    actionButtonInstance = &button.Create<ActionButton>({.parent = actionButtonOrigin});
}

// Assigning the callbacks displaces earlier listeners, so the countdown reports to the newest
// button only. Without a controller the button gets no price and stays disabled.
void LootBoxPreviewPanel::FollowCountdown() {
    if (!pressedLootBoxController) return;
    ActionButton* button = actionButtonInstance;
    pressedLootBoxController->OnTimerSignificantValueChange = {button, &ActionButton::SetUnboxTime};
    pressedLootBoxController->OnUnboxPriceValueChange = {button, &ActionButton::SetUnboxPrice};
}

void LootBoxPreviewPanel::InitializePreviewItemsList(const std::vector<ItemInfo>& items) {
    // Rows follow the order of the definition, and equal prizes each get their own. The chances
    // are not shown.
    for (const ItemInfo& item : items) {
        ShowPrize(item, *itemsListOrigin, previewItemMoney, previewItemGems, previewItemSkinElement);
    }
}

}  // namespace gridlash
