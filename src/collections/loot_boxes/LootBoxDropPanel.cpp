#include "collections/loot_boxes/LootBoxDropPanel.h"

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

}  // namespace gridlash
