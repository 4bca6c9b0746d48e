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
    panelAnimationsController->SetStartingValues();
    panelAnimationsController->AppearPopUp();
}

void LootBoxPopUp::Close() {
    Require<CanvasGroup>().interactable = false;
    panelAnimationsController->DisappearPopUp();
}

void LootBoxPopUp::ShowPrize(const ItemInfo& prize, Object& origin, const Template& money,
                             const Template& gems, const Template& other) {
    if (prize.itemType == ItemType::MONEY || prize.itemType == ItemType::DIAMONDS) {
        const Template& row = prize.itemType == ItemType::MONEY ? money : gems;
        row.Create<LootBoxDropItem>({.parent = &origin}).SetItemAmount(prize.value);
    } else {
        other.Create({.parent = &origin});
    }
}

}  // namespace gridlash
