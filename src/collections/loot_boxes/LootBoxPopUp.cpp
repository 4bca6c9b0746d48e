/*
 * Gives the chest pop-ups their shared entrance, exit and prize rows. OnCreate finds the animator
 * and starts the entrance; Close relies on that handle, blocks input and starts the exit.
 */
#include "collections/loot_boxes/LootBoxPopUp.h"

namespace gridlash {

void LootBoxDropItem::Describe(Type<LootBoxDropItem>& type) {
    type.Field("itemImage", &LootBoxDropItem::itemImage);
    type.Required("itemText", &LootBoxDropItem::itemText);
    type.Operation("SetItemName", &LootBoxDropItem::SetItemName);
    type.Operation("SetItemAmount", &LootBoxDropItem::SetItemAmount);
}

void LootBoxPopUp::Describe(Type<LootBoxPopUp>& type) {
    type.Needs<PopUpPanelAnimator>();
    type.Needs<CanvasGroup>();
}

void LootBoxPopUp::OnCreate() {
    panelAnimationsController = &Require<PopUpPanelAnimator>();
    // The starting values are set before the entrance animation begins.
    panelAnimationsController->SetStartingValues();
    panelAnimationsController->AppearPopUp();
}

void LootBoxPopUp::Close() {
    Require<CanvasGroup>().interactable = false;
    panelAnimationsController->DisappearPopUp();
}

Object& LootBoxPopUp::ShowPrize(const ItemInfo& prize, Object& origin, const Template& money,
                                const Template& gems, const Template& other) {
    // These rows are returned as plain objects, so their template need not have a LootBoxDropItem.
    // Coin and gem templates must have one, as the amount is written to it: 50 becomes "+50".
    if (prize.itemType != ItemType::MONEY && prize.itemType != ItemType::DIAMONDS) {
        return other.Create({.parent = &origin});
    }
    auto& row =
        (prize.itemType == ItemType::MONEY ? money : gems).Create<LootBoxDropItem>({.parent = &origin});
    row.SetItemAmount(prize.value);
    return row.Owner();
}

}  // namespace gridlash
