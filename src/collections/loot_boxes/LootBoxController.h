#pragma once

#include <memory>
#include <optional>

#include "collections/loot_boxes/LootBoxInfo.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

class LootBoxPreviewPanel;

/// The bar and the time under a chest that is being unboxed.
class LootBoxUnboxingTimerPanel : public Component {
public:
    static void Describe(Type<LootBoxUnboxingTimerPanel>& type);

    void SetProgress(float secondsLeft, float secondsTotal);
    void SetTime(int secondsLeft);

private:
    Handle<Image> progressBar;
    Handle<Label> time;
};

/// One chest on the shelf: shows its state, runs its countdown and opens its pop-ups.
class LootBoxController : public Component {
public:
    static void Describe(Type<LootBoxController>& type);

    /// The chest's rarity must have a definition.
    void InitializeLootBox(std::shared_ptr<LootBoxInInventory> lootBoxData, bool isServerConnection);

    void OnLootBoxPressed();
    void StartTimeCounter();

    void RegisterToTimerValueChange(Callback<int> listener);
    void RegisterToUnboxPriceValueChange(Callback<int> listener);

    const Sprite& ChestSprite() const;

    /// The seconds left and the price of skipping them: once a minute, then every second of the last one.
    Callback<int> OnTimerSignificantValueChange;
    Callback<int> OnUnboxPriceValueChange;

private:
    void SetLook(bool isServerConnection);

    void StartUnboxing();
    Routine CountDown();
    void ReportTimeLeft(int secondsLeft);
    void CompleteUnboxing();

    /// Pays the price last shown for skipping the rest of the wait, and opens the chest.
    void OpenNow();

    /// Credits the prize, takes the chest off the shelf and shows what it held.
    Routine Open();

    Template lootBoxPreviewPanel;
    Template lootBoxDropPanel;
    Sprite defaultChestSprite;
    /// Without these two, the rarer chests look like the common one.
    Sprite epicChestSprite;
    Sprite legendaryChestSprite;
    Sprite noNetworkChestSprite;
    Handle<Object> unboxButton;
    Handle<Object> openArrow;
    Handle<LootBoxUnboxingTimerPanel> unboxingTimer;

    Handle<Button> buttonComponent;
    Handle<Image> chestImage;
    std::shared_ptr<LootBoxInInventory> lootBox;
    const LootBoxInfo* lootBoxInfo = nullptr;
    int previousSecondsCountOnTimer = 0;
    int previousMinutesCountOnTimer = 0;
    /// What the preview's button asks for opening at once; none before the countdown has said.
    std::optional<int> shownOpenPrice;
    Handle<LootBoxPreviewPanel> lootBoxPreviewPanelController;
};

}  // namespace gridlash
