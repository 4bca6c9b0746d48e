/*
 * Shows a single prize in the drop pop-up. Both entry points let the base class choose the row
 * from the three templates and place it under itemOrigin; ShowGivenPrize then adds the skin's
 * picture if there is one.
 */
#include "collections/loot_boxes/LootBoxDropPanel.h"

#include "collections/skins/SkinData.h"

namespace gridlash {

void LootBoxDropPanel::Describe(Type<LootBoxDropPanel>& type) {
    type.Extends<LootBoxPopUp>();
    type.Required("itemOrigin", &LootBoxDropPanel::itemOrigin);
    type.Field("moneyDropItem", &LootBoxDropPanel::moneyDropItem);
    type.Field("gemsDropItem", &LootBoxDropPanel::gemsDropItem);
    type.Field("skinElementDropItem", &LootBoxDropPanel::skinElementDropItem);
    type.Operation("SetUpDropPanel", &LootBoxDropPanel::SetUpDropPanel);
    type.Operation("OnOkButtonPressed", &LootBoxDropPanel::OnOkButtonPressed);
}

void LootBoxDropPanel::SetUpDropPanel(const ItemInfo& itemInfo) {
    ShowPrize(itemInfo, *itemOrigin, moneyDropItem, gemsDropItem, skinElementDropItem);
}

void LootBoxDropPanel::ShowGivenPrize(const LootBoxPrize& prize) {
    Object& row = ShowPrize(prize.item, *itemOrigin, moneyDropItem, gemsDropItem, skinElementDropItem);
    auto* item = row.Get<LootBoxDropItem>();
    // A row without a LootBoxDropItem keeps its template's look, as does a prize that brought no
    // skin.
    if (prize.skin && item) item->SetItemPicture(prize.skin->unlockedPreviewImage);
}

}  // namespace gridlash
