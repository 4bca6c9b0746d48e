#pragma once

#include "collections/loot_boxes/LootBoxPopUp.h"
#include "collections/loot_boxes/LootBoxPrize.h"

namespace gridlash {

/// Shows what came out of a chest.
class LootBoxDropPanel : public LootBoxPopUp {
public:
    static void Describe(Type<LootBoxDropPanel>& type);

    void SetUpDropPanel(const ItemInfo& itemInfo);
    /// A skin is shown by its picture.
    void ShowGivenPrize(const LootBoxPrize& prize);
    void OnOkButtonPressed() { Close(); }

private:
    Handle<Object> itemOrigin;
    Template moneyDropItem;
    Template gemsDropItem;
    Template skinElementDropItem;
};

}  // namespace gridlash
