/*
 * Carries one chest through its three states: locked, counting down and ready to open.
 * InitializeLootBox must come first, since the other methods read the chest, its definition and
 * the handles that it sets. Pressing the chest creates a preview whose button starts, skips or
 * ends the wait, according to the state. CountDown then runs frame by frame, reporting time and
 * price to the preview through two callbacks, until the wait ends or the state changes. Open
 * credits the prize and removes the chest from the inventory before it waits to show the drop
 * panel.
 */
#include "collections/loot_boxes/LootBoxController.h"

#include <cmath>

#include "collections/loot_boxes/LootBoxDropPanel.h"
#include "collections/loot_boxes/LootBoxPreviewPanel.h"
#include "collections/loot_boxes/LootBoxPrize.h"
#include "collections/loot_boxes/LootBoxesManager.h"
#include "engine/core/Saturating.h"
#include "engine/storage/SavedFiles.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "frame/utilities/StringFormater.h"
#include "platform/Calendar.h"

namespace gridlash {
namespace {

using State = LootBoxInInventoryState;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int minute = 60;
/// Lets the preview get out of the way.
constexpr double dropPanelDelay = 0.4;

// Counts units of 100 nanoseconds from the first day of year 1, in local time. Stored begin times
// use the same scale, so both ends of a wait must come from here.
std::int64_t TicksNow() {
    using namespace std::chrono;
    return (floor<Ticks>(Calendar::LocalNow()) - local_days(year(1) / 1 / 1)).count();
}

// Gives fractional seconds: a begin time 25,000,000 ticks ago yields 2.5. Zero or a negative begin
// time counts from year 1, so such a wait has long run out.
double SecondsSince(std::int64_t ticks) {
    // A damaged profile must not make the difference overflow.
    const Ticks elapsed(TicksNow() - std::max<std::int64_t>(ticks, 0));
    return std::chrono::duration<double>(elapsed).count();
}

LootBoxesOpenCounter& Openings() {
    return Profile().lootBoxesOpenCounter;
}

}  // namespace

void LootBoxUnboxingTimerPanel::Describe(Type<LootBoxUnboxingTimerPanel>& type) {
    type.Required("progressBar", &LootBoxUnboxingTimerPanel::progressBar);
    type.Required("time", &LootBoxUnboxingTimerPanel::time);
    type.Operation("SetTime", &LootBoxUnboxingTimerPanel::SetTime);
}

void LootBoxUnboxingTimerPanel::SetProgress(float secondsLeft, float secondsTotal) {
    // The bar fills as the wait shrinks: 30 of 120 seconds left gives 0.75. A total of zero shows
    // a full bar instead of dividing by zero.
    progressBar->fillAmount = secondsTotal > 0 ? Clamp01(1 - secondsLeft / secondsTotal) : 1;
}

void LootBoxUnboxingTimerPanel::SetTime(int secondsLeft) {
    time->SetText(StringFormater::FormatSeconds(secondsLeft));
}

void LootBoxController::Describe(Type<LootBoxController>& type) {
    type.Needs<Image>();
    type.Needs<Button>();
    type.Required("lootBoxPreviewPanel", &LootBoxController::lootBoxPreviewPanel);
    type.Required("lootBoxDropPanel", &LootBoxController::lootBoxDropPanel);
    type.Field("defaultChestSprite", &LootBoxController::defaultChestSprite);
    type.Field("epicChestSprite", &LootBoxController::epicChestSprite);
    type.Field("legendaryChestSprite", &LootBoxController::legendaryChestSprite);
    type.Field("noNetworkChestSprite", &LootBoxController::noNetworkChestSprite);
    type.Required("unboxButton", &LootBoxController::unboxButton);
    type.Required("openArrow", &LootBoxController::openArrow);
    type.Required("unboxingTimer", &LootBoxController::unboxingTimer);
    type.State("lootBox", &LootBoxController::lootBox);
    type.State("previousSecondsCountOnTimer", &LootBoxController::previousSecondsCountOnTimer);
    type.State("previousMinutesCountOnTimer", &LootBoxController::previousMinutesCountOnTimer);
    type.Operation("OnLootBoxPressed", &LootBoxController::OnLootBoxPressed);
    type.Operation("StartTimeCounter", &LootBoxController::StartTimeCounter);
}

void LootBoxController::InitializeLootBox(std::shared_ptr<LootBoxInInventory> lootBoxData,
                                          bool isServerConnection) {
    lootBox = std::move(lootBoxData);
    lootBoxInfo = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBox->lootBoxType);
    chestImage = &Require<Image>();
    buttonComponent = &Require<Button>();

    buttonComponent->SetInteractable(isServerConnection);
    SetLook(isServerConnection);
    // Picks up a wait that began earlier. The begin time is kept in the chest's data, so the time
    // that has passed since then still counts.
    if (isServerConnection && lootBox->state == State::TimeUnboxing) StartTimeCounter();
}

const Sprite& LootBoxController::ChestSprite() const {
    if (lootBox->lootBoxType == LootBoxType::EPIC && epicChestSprite) return epicChestSprite;
    if (lootBox->lootBoxType == LootBoxType::LEGENDARY && legendaryChestSprite) return legendaryChestSprite;
    return defaultChestSprite;
}

// The three state objects exclude one another, and without a connection none of them is active.
// Call this after each change of state, because nothing else here switches them.
void LootBoxController::SetLook(bool isServerConnection) {
    chestImage->sprite = isServerConnection ? ChestSprite() : noNetworkChestSprite;
    unboxButton->SetActive(isServerConnection && lootBox->state == State::TimeLocked);
    unboxingTimer->Owner().SetActive(isServerConnection && lootBox->state == State::TimeUnboxing);
    openArrow->SetActive(isServerConnection && lootBox->state == State::ReadyToOpen);
}

void LootBoxController::RegisterToTimerValueChange(Callback<int> listener) {
    OnTimerSignificantValueChange = std::move(listener);
}

void LootBoxController::RegisterToUnboxPriceValueChange(Callback<int> listener) {
    OnUnboxPriceValueChange = std::move(listener);
}

void LootBoxController::OnLootBoxPressed() {
    // Makes the countdown report to the new preview straight away.
    previousSecondsCountOnTimer = 0;
    previousMinutesCountOnTimer = 0;

    auto& preview = lootBoxPreviewPanel.Create<LootBoxPreviewPanel>();
    // Kept so that CompleteUnboxing can replace the preview's button if the wait ends while it is
    // shown.
    lootBoxPreviewPanelController = &preview;
    switch (lootBox->state) {
        case State::TimeLocked:
            preview.InitializePanel(*lootBox, {this, &LootBoxController::StartUnboxing}, this);
            break;
        case State::TimeUnboxing:
            // Forgets the price given to an earlier preview, so OpenNow charges nothing until the
            // countdown has reported a price again.
            shownOpenPrice.reset();
            preview.InitializePanel(*lootBox, {this, &LootBoxController::OpenNow}, this);
            break;
        case State::ReadyToOpen:
            preview.InitializePanel(*lootBox, {this, &LootBoxController::Open}, this);
            break;
    }
    UserPreferences::instance()->Save();
}

void LootBoxController::StartUnboxing() {
    lootBox->state = State::TimeUnboxing;
    // The count is fixed at the start of the wait. Opening other chests of this rarity meanwhile
    // therefore changes neither the length of this wait nor its price.
    lootBox->openingsCountWhenClickedToUnbox = Openings().GetOpeningsCounter(lootBox->lootBoxType);
    lootBox->unboxingBeginTime = TicksNow();
    // This is the moment when a player puts the game away to wait.
    UserPreferences::instance()->Save();
    // The state has to be set by now: SetLook chooses the timer by it, and CountDown stops at once
    // in any other state.
    SetLook(true);
    StartTimeCounter();
}

void LootBoxController::StartTimeCounter() {
    StartRoutine(CountDown());
}

Routine LootBoxController::CountDown() {
    const float total = lootBoxInfo->GetTimeToOpenBox(lootBox->openingsCountWhenClickedToUnbox);
    while (true) {
        // Opened at once for coins.
        if (lootBox->state != State::TimeUnboxing) co_return;
        const double remaining = total - SecondsSince(lootBox->unboxingBeginTime);
        // Rounding down keeps the last second on show: 0.4 left gives 0 and goes on, while -0.1
        // gives -1 and ends the wait.
        const int secondsLeft = SaturatingAdd(0, std::llround(std::floor(remaining)));
        if (secondsLeft < 0) break;

        unboxingTimer->SetProgress(static_cast<float>(remaining), total);
        unboxingTimer->SetTime(secondsLeft);
        // The loop runs each frame, but a report is considered only when the whole second has
        // changed.
        if (secondsLeft != previousSecondsCountOnTimer) ReportTimeLeft(secondsLeft);
        previousSecondsCountOnTimer = secondsLeft;
        co_await NextFrame();
    }
    CompleteUnboxing();
}

// From a minute upwards the price is worked out on whole minutes. At 150 seconds left the
// listeners get 150 and the price for 120; the next report comes at 119 seconds, priced for 60.
// Below 60 the minute count is 0, so each new second is reported and priced exactly.
void LootBoxController::ReportTimeLeft(int secondsLeft) {
    int pricedSeconds = secondsLeft;
    if (const int minutes = secondsLeft / minute; minutes > 0) {
        if (minutes == previousMinutesCountOnTimer) return;
        // The minute counts as reported only when both listeners are set; otherwise the next
        // second tries again.
        if (OnTimerSignificantValueChange && OnUnboxPriceValueChange) previousMinutesCountOnTimer = minutes;
        pricedSeconds = minutes * minute;
    }
    const int price =
        lootBoxInfo->GetMoneyOpenPriceReducedByTime(lootBox->openingsCountWhenClickedToUnbox, pricedSeconds);
    OnTimerSignificantValueChange(secondsLeft);
    // Remembers the very number handed to the listener, so that OpenNow charges what the button
    // was given and not a newer price.
    if (OnUnboxPriceValueChange) shownOpenPrice = price;
    OnUnboxPriceValueChange(price);
}

void LootBoxController::CompleteUnboxing() {
    lootBox->state = State::ReadyToOpen;
    UserPreferences::instance()->Save();
    SetLook(true);
    // An open preview still has the button for skipping the wait; this swaps it for one that calls
    // Open.
    if (lootBoxPreviewPanelController) {
        lootBoxPreviewPanelController->UpdatePanel(*lootBox, {this, &LootBoxController::Open});
    }
}

void LootBoxController::OpenNow() {
    // The countdown may have finished, or not yet named a price, by the time the button is
    // pressed. Either way no coins are taken.
    if (lootBox->state != State::TimeUnboxing || !shownOpenPrice) return;
    if (!PlayerCurrency::ConsumeMoney(*shownOpenPrice)) return;
    // Ends CountDown at its next check, without CompleteUnboxing. It also means that a paid chest
    // which draws no prize stays ready to open.
    lootBox->state = State::ReadyToOpen;
    StartRoutine(Open());
}

// A chest that draws nothing stays, so that nothing is lost on a faulty prize table.
Routine LootBoxController::Open() {
    LootBoxesManager& manager = *LootBoxesManager::instance();
    const ItemInfo* drawn = manager.GetRandomItemInLootBoxOfType(lootBox->lootBoxType);
    if (!drawn) {
        Log::Warning("The {} chest drew no prize", NameOf(lootBox->lootBoxType));
        UserPreferences::instance()->Save();
        co_return;
    }
    // Crediting, counting and removal all happen before the first co_await, so the delay and the
    // pop-up only present a result that is already settled.
    const LootBoxPrize prize = CreditPrize(*drawn);
    Openings().AddOpeningToCounter(lootBox->lootBoxType);
    // The first chest of a slot is the one on the shelf.
    if (!manager.RemoveLootBoxFromInventory(lootBox->slotId)) UserPreferences::instance()->Save();

    // The chest remains on the shelf during the waits below, so its button is switched off to stop
    // another preview from being opened.
    buttonComponent->SetInteractable(false);
    co_await Seconds(dropPanelDelay);
    // The prize appears only once SavedFiles reports that it has settled, however long that takes
    // beyond the fixed delay.
    co_await Until(SavedFiles::IsSettled);
    lootBoxDropPanel.Create<LootBoxDropPanel>().ShowGivenPrize(prize);
    Owner().Destroy();
}

}  // namespace gridlash
