/*
 * Runs the wardrobe's random draw for one part type, paid in coins or, when those fall short, with
 * an interstitial ad. RefreshLotteryButton collects the skins that can still be won and sets
 * price, look and availability; DrawNewSkin relies on what it left behind. A draw picks a skin,
 * settles the payment and starts the Reward routine, which unlocks the skin, shows it and
 * refreshes the button for the next draw.
 */
#include "collections/skins/SkinLotteryButton.h"

#include <algorithm>

#include "collections/skins/SkinsManager.h"
#include "collections/skins/SkinsMenu.h"
#include "collections/skins/UI_CabinetRewardPanelController.h"
#include "engine/storage/SavedFiles.h"
#include "engine/ui/LayoutRule.h"
#include "frame/language/LanguageController.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/utilities/ListExtension.h"
#include "services/adverts/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace gridlash {

void SkinLotteryButton::Describe(Type<SkinLotteryButton>& type) {
    type.Required("thisButton", &SkinLotteryButton::thisButton);
    type.Required("rewardPanelPrefab", &SkinLotteryButton::rewardPanelPrefab);
    type.Field("skinsLotteryPrices", &SkinLotteryButton::skinsLotteryPrices);
    type.Required("LotteryPriceText", &SkinLotteryButton::LotteryPriceText);
    type.Required("LotteryTypeImage", &SkinLotteryButton::LotteryTypeImage);
    type.Required("LotteryPriceImage", &SkinLotteryButton::LotteryPriceImage);
    type.Required("DrawText", &SkinLotteryButton::DrawText);
    type.Field("AdSprite", &SkinLotteryButton::AdSprite);
    type.Field("CoinSprite", &SkinLotteryButton::CoinSprite);
    type.Field("rotationSpeed", &SkinLotteryButton::rotationSpeed);
    type.Required("Rays", &SkinLotteryButton::Rays);
    type.Required("BackPanel", &SkinLotteryButton::BackPanel);
    type.Field("RaysColorLocked", &SkinLotteryButton::RaysColorLocked);
    type.Field("RaysColorUnlocked", &SkinLotteryButton::RaysColorUnlocked);
    type.Field("BackColorLocked", &SkinLotteryButton::BackColorLocked);
    type.Field("BackColorUnlocked", &SkinLotteryButton::BackColorUnlocked);
    type.Field("IconColorLocked", &SkinLotteryButton::IconColorLocked);
    type.Field("IconColorUnlocked", &SkinLotteryButton::IconColorUnlocked);
    type.Field("BodyTypeSprite", &SkinLotteryButton::BodyTypeSprite);
    type.Field("HairTypeSprite", &SkinLotteryButton::HairTypeSprite);
    type.Field("AccessoriesTypeSprite", &SkinLotteryButton::AccessoriesTypeSprite);
    type.Field("FacialTypeSprite", &SkinLotteryButton::FacialTypeSprite);
    type.Field("BallTypeSprite", &SkinLotteryButton::BallTypeSprite);
    type.Field("SpecialTypeSprite", &SkinLotteryButton::SpecialTypeSprite);
    type.State("currentPrice", &SkinLotteryButton::currentPrice);
    type.State("lotteryPrices", &SkinLotteryButton::lotteryPrices);
    type.State("currentPartType", &SkinLotteryButton::currentPartType);
    type.State("notEnoughMoney", &SkinLotteryButton::notEnoughMoney);
    type.Operation("RefreshLotteryButton", &SkinLotteryButton::RefreshLotteryButton);
    type.Operation("DrawNewSkin", &SkinLotteryButton::DrawNewSkin);
}

void SkinLotteryButton::OnCreate() {
    SkinsMenuController = Owner().GetInParents<SkinsMenu>();
}

void SkinLotteryButton::OnLateFrame() {
    Rays->Owner().Rotate(rotationSpeed);
}

// Rebuilds everything from the catalogue, so it has to run again whenever the part type, the owned
// skins or the player's coins change.
void SkinLotteryButton::RefreshLotteryButton(SkinPartType partType) {
    currentPartType = partType;
    skinsToBeUnlocked.clear();
    std::size_t owned = 0;
    for (SkinData* skin : SkinsManager::instance()->skins) {
        // Achievement rewards are neither drawn nor counted, so owning one does not move the
        // price.
        if (skin->type != partType || skin->isAchievementReward) continue;
        if (skin->isUnlocked) {
            ++owned;
        } else {
            skinsToBeUnlocked.push_back(skin);
        }
    }
    // The rest still runs with nothing left to win, so price and icon belong to the current type
    // even then.
    if (skinsToBeUnlocked.empty()) Owner().SetActive(false);

    lotteryPrices = skinsLotteryPrices->GetPricesForType(partType);
    // The price follows the number owned and stays at the last entry once the list runs out. With
    // prices {100, 200, 300}, one owned skin gives 200 and five give 300. The type needs at least
    // one price.
    currentPrice = lotteryPrices[std::min(owned, lotteryPrices.size() - 1)];
    notEnoughMoney = !PlayerCurrency::HaveMoney(currentPrice);

    // Either way of paying is enough: the coins, or an ad that is ready to show.
    ShowAsAvailable(!notEnoughMoney || AdsController::instance()->InterstitialAdLoaded());
    ShowPrice();
    LotteryTypeImage->sprite = IconOf(partType);
}

void SkinLotteryButton::ShowAsAvailable(bool available) {
    thisButton->interactable = available;
    Rays->color = available ? RaysColorUnlocked : RaysColorLocked;
    BackPanel->color = available ? BackColorUnlocked : BackColorLocked;
    LotteryTypeImage->color = available ? IconColorUnlocked : IconColorLocked;
    LotteryPriceText->color = available ? BackColorUnlocked : RaysColorLocked;
    LotteryPriceImage->color = available ? Color::White() : RaysColorLocked;
    DrawText->color = available ? Color::White() : IconColorLocked;
}

void SkinLotteryButton::ShowPrice() {
    LotteryPriceImage->sprite = notEnoughMoney ? AdSprite : CoinSprite;
    LotteryPriceText->SetText(notEnoughMoney ? LanguageController::instance()->GetString("Achievements_Ad")
                                             : std::to_string(currentPrice));
    // The new text may have another width, so the row that holds picture and text is laid out
    // again.
    RebuildLayout(*LotteryPriceImage->Owner().Parent());
}

Sprite SkinLotteryButton::IconOf(SkinPartType partType) const {
    switch (partType) {
        case SkinPartType::Body:
            return BodyTypeSprite;
        case SkinPartType::Accessories:
            return AccessoriesTypeSprite;
        case SkinPartType::Hair:
            return HairTypeSprite;
        case SkinPartType::Facial:
            return FacialTypeSprite;
        case SkinPartType::Ball:
            return BallTypeSprite;
        case SkinPartType::Special:
            return SpecialTypeSprite;
        default:
            // A type without an icon of its own keeps the picture shown at present.
            return LotteryTypeImage->sprite;
    }
}

void SkinLotteryButton::DrawNewSkin() {
    // The prize is picked before anything is paid, so an empty list costs the player nothing.
    SkinData* prize = ListExtension::GetRandom(skinsToBeUnlocked);
    if (!prize) return;

    AdsController& adverts = *AdsController::instance();
    // Payment is tried afresh instead of trusting `notEnoughMoney`, which dates from the last
    // refresh. Coins earned since then are therefore used before an ad. With neither coins nor an
    // ad, the method leaves before changing anything.
    const bool paid = PlayerCurrency::ConsumeMoney(currentPrice);
    if (!paid && !adverts.InterstitialAdLoaded()) return;

    // The screen runs the routine, as the last draw of a part type switches this button off. Until the
    // prize is shown, nothing more can be drawn.
    std::erase(skinsToBeUnlocked, prize);
    // RefreshLotteryButton, called from Reward, decides whether the button can be pressed again.
    thisButton->interactable = false;
    SkinsMenuController->StartRoutine(Reward(prize));
    // The reward routine has been started already, so the prize does not depend on how the ad
    // ends.
    if (!paid) adverts.ShowInterstitialAd();
    AnalyticsController::OnDrawSkinWithCoins(prize->id);
}

// Runs across several frames. The skin pointer stays valid over the waits because catalogue
// entries last for the whole run.
Routine SkinLotteryButton::Reward(SkinData* skin) {
    // Unlocking comes first, since the refreshes below read `isUnlocked`.
    SkinsManager::instance()->UnlockSkin(*skin, true);
    // The prize is shown only after the saved files have settled.
    co_await Until(SavedFiles::IsSettled);
    SkinsMenuController->ActivateButtonSetsForType(currentPartType);

    auto& popUp = rewardPanelPrefab.Create<UI_CabinetRewardPanelController>();
    popUp.InitializeAsLotteryReward(*skin);
    // Counts the new skin as owned, which takes it out of the draw and moves the price on by one
    // step if the list has another.
    RefreshLotteryButton(currentPartType);
    SkinsMenuController->RefreshSelectedSkin(*skin, false);

    // The list scrolls only after the pop-up has gone, when the player can see it move to the new
    // skin.
    co_await Gone(popUp);
    SkinsMenuController->ScrollViewToSkin(*skin);
}

}  // namespace gridlash
