#pragma once

#include "collections/loot_boxes/LootBoxInfo.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/PopUpPanelAnimator.h"

namespace gridlash {

/// A prize as the pop-ups show it.
class LootBoxDropItem : public Component {
public:
    static void Describe(Type<LootBoxDropItem>& type);

    void SetItemName(const std::string& name) { itemText->SetText(name); }
    void SetItemAmount(int amount) { itemText->SetText(fmt::format("+{}", amount)); }
    void SetItemPicture(const Sprite& picture) { itemImage->sprite = picture; }

private:
    Handle<Image> itemImage;
    Handle<Label> itemText;
};

/// Base of a chest's two pop-ups: they come and go alike, and both show prizes.
class LootBoxPopUp : public Component {
public:
    static void Describe(Type<LootBoxPopUp>& type);

protected:
    /// Its buttons are dead from here on, so that a double tap acts once.
    void Close();

    /// Whatever is neither coins nor gems is shown as `other`, without an amount. Gives the row.
    static Object& ShowPrize(const ItemInfo& prize, Object& origin, const Template& money,
                             const Template& gems, const Template& other);

private:
    void OnCreate() override;

    Handle<PopUpPanelAnimator> panelAnimationsController;
};

}  // namespace gridlash
