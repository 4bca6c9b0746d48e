/*
 * Runs the wardrobe screen: tabs choose a part type, tiles let its skins be tried on, and a skin
 * can be bought or equipped. Opening a tab goes through ActivateButtonSetsForType to ShowTab,
 * which refills one shared pool of tiles; the first buttonsPoolPosition entries are in use and the
 * rest are hidden. Trying on changes the character view, the ball and chosenSkinData, while
 * SkinsManager holds what is owned and worn, so UndoTryOn can put the equipped set back. OnStart
 * must find the character and ball before the first tab opens, as that step already uses them.
 */
#include "collections/skins/SkinsMenu.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "collections/skins/SkinButton.h"
#include "collections/skins/SkinLotteryButton.h"
#include "collections/skins/SkinTypeButton.h"
#include "collections/skins/SkinsManager.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SavedFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/profile/PlayerCurrency.h"
#include "gameplay/player/BallSpriteAdjuster.h"
#include "gameplay/player/CharacterRenderer.h"
#include "gameplay/player/CharacterSkin.h"
#include "screens/common/NotchFinder.h"

namespace gridlash {
namespace {

constexpr float moveSeconds = 0.2f;
constexpr float slideInDelay = 0.15f;
constexpr float fadeOutDelay = 0.1f;

constexpr float scrollSeconds = 0.8f;

/// How far below the top of the list the middle of a tile comes to rest.
constexpr float scrolledTileDepth = 150;
constexpr float notchedCloseButtonX = -100;

}  // namespace

void SkinsMenu::Describe(Type<SkinsMenu>& type) {
    type.Extends<SlidingPanel>();
    type.Needs<CanvasGroup>();
    type.Required("skinButtonPrefab", &SkinsMenu::skinButtonPrefab);
    type.Required("content", &SkinsMenu::content);
    type.Field("skinsButtonsHolder", &SkinsMenu::skinsButtonsHolder);
    type.Field("achievementSkinsButtonsHolder", &SkinsMenu::achievementSkinsButtonsHolder);
    type.Required("lotteryButton", &SkinsMenu::lotteryButton);
    type.Field("skinTypeButtons", &SkinsMenu::skinTypeButtons);
    type.Required("achievementLabel", &SkinsMenu::achievementLabel);
    type.Required("BackButton", &SkinsMenu::BackButton);
    type.Required("CoinsText", &SkinsMenu::CoinsText);
    type.Required("buyButton", &SkinsMenu::buyButton);
    type.Required("buyPriceText", &SkinsMenu::buyPriceText);
    type.Required("rewardHint", &SkinsMenu::rewardHint);
    type.State("buttonsPoolPosition", &SkinsMenu::buttonsPoolPosition);
    type.Operation("ActivateButtonSetsForType", &SkinsMenu::ActivateButtonSetsForType);
    type.Operation("BuyAnEquipSkin", &SkinsMenu::BuyAnEquipSkin);
    type.Operation("BuyButtonPressed", &SkinsMenu::BuyButtonPressed);
    type.Operation("OnBackAction", &SkinsMenu::OnBackAction);
}

void SkinsMenu::OnCreate() {
    FindSkins();
    BackManager::instance()->RegisterObject(this);

    // It may be drawn once before it starts, and should then show the first tab's draw, with its price.
    lotteryButton->RefreshLotteryButton(skinTypeButtons.at(0)->skinType);
    SetStartingAnimationValues();
}

void SkinsMenu::FindSkins() {
    skinsManager = SkinsManager::instance();
    skinsPartDictionary = skinsManager->GetSkinsSplitedByType();
}

void SkinsMenu::OnEnable() {
    PlayerCurrency::OnMoneyValueChanged.Register({this, &SkinsMenu::RefreshCoins});
    GameActions::OnInputEnableChanged.Rise(false);
}

void SkinsMenu::OnDisable() {
    PlayerCurrency::OnMoneyValueChanged.Unregister({this, &SkinsMenu::RefreshCoins});
    GameActions::OnInputEnableChanged.Rise(true);
}

void SkinsMenu::OnStart() {
    if (const CharacterRenderer* view = Scene::Find<CharacterRenderer>()) {
        characterSkin = view->Owner().GetInChildren<CharacterSkin>();
    }
    ballSkin = Scene::Find<BallSpriteAdjuster>();
    // UndoTryOn and SkinPreview use both without a check, so the screen stops here if either is
    // absent.
    if (!characterSkin || !ballSkin)
        throw ContentError("the skins screen needs a character view in the scene");

    RefreshCoins();
    SetStartingAnimationValues();
    // It comes in with the first tab's tiles, laid out as they will show.
    ActivateButtonSetsForType(skinTypeButtons.at(0)->skinType);
    ComeIn();
}

void SkinsMenu::OnBackAction() {
    UndoTryOn();
    AudioController::instance()->Play("snd_button");

    // A tile pressed on the way out would leave its skin on the character.
    Require<CanvasGroup>().interactable = false;
    AnimatePanel(false);
    // Destroying the panel at once would cut off the exit animation that was just started.
    Owner().DestroyAfter(exitSeconds);
    BackManager::instance()->UnregisterObject(this);
}

void SkinsMenu::DimIn() {
    FadeShadow(moveSeconds, 0, true);
}

void SkinsMenu::MoveIn() {
    SlideSections(moveSeconds, slideInDelay, true);
}

void SkinsMenu::MoveOut() {
    // Closing may come while the panel is still sliding in, and the entry tweens would then pull
    // against the exit.
    StopTweens();
    FadeShadow(moveSeconds, fadeOutDelay, false);
    SlideSections(moveSeconds, 0, false);
}

void SkinsMenu::FadingTween(float alpha) {
    SlidingPanel::FadingTween(alpha);
    BackButton->alpha = alpha;
}

void SkinsMenu::ActivateButtonSetsForType(SkinPartType type) {
    auto& list = content->Owner().Parent()->Require<ScrollView>();
    // A scroll begun by ScrollViewToSkin would keep moving the content after the reset to the top,
    // so it is stopped first.
    list.StopTweens();
    list.StopMovement();
    content->SetAnchoredPosition({0, 0});

    ShowTab(type);
    const std::vector<SkinData*>& skins = skinsPartDictionary[type];
    if (buttonsPoolPosition > 0) skinButtons.front()->PrepareOtherStates();
    PrepareTheBuyButton(skins);
    achievementLabel->SetActive(std::ranges::any_of(skins, &SkinData::isAchievementReward));
    // Drops a skin tried on under the previous tab, together with its offer.
    UndoTryOn();
}

// Fills the screen with the first tab but leaves the character and ball alone, so it does not
// depend on OnStart having found them.
void SkinsMenu::Dress() {
    const SkinPartType first = skinTypeButtons.at(0)->skinType;
    FindSkins();
    RefreshCoins();
    ShowTab(first);
    for (SkinButton* tile : std::span(skinButtons).first(buttonsPoolPosition)) DressAll(tile->Owner());
}

void SkinsMenu::ShowTab(SkinPartType type) {
    // RefreshLotteryButton hides the button for a type with nothing to win, so it is shown again
    // before each refresh.
    lotteryButton->Owner().SetActive(true);
    lotteryButton->RefreshLotteryButton(type);
    for (SkinTypeButton* tab : skinTypeButtons) tab->SetActiveState(tab->skinType == type);

    // Must come before buttonsPoolPosition is reset, as that tells LetGoOfTiles how many tiles
    // were in use.
    LetGoOfTiles();
    for (SkinButton* tile : skinButtons) tile->Owner().SetActive(false);
    buttonsPoolPosition = 0;

    // A copy, so that sorting leaves the dictionary in catalogue order. The stable sort keeps that
    // order among equal prices: 300, 100, 300 becomes 100, then the two 300s as they stood.
    std::vector<SkinData*> skins = skinsPartDictionary[type];
    std::ranges::stable_sort(skins, {}, &SkinData::price);
    for (SkinData* skin : skins) ShowTile(*skin);
}

void SkinsMenu::ShowTile(SkinData& skin) {
    SkinButton& tile = TakeTile();
    tile.Owner().SetName("Skin Button " + skin.name);
    tile.Initialize(*this, skin.type, skin);
    tile.Owner().SetParent(skin.isAchievementReward ? achievementSkinsButtonsHolder : skinsButtonsHolder,
                           false);
    // A reused tile would keep its old place among its siblings; moving each to the end in turn
    // makes them follow the price order.
    tile.Owner().SetAsLastSibling();

    // Its old cell means nothing under another holder; the grid places it anew.
    tile.Require<RectTransform>().SetAnchoredPosition({0, 0});
    if (skinsManager->IsEquipped(skin)) {
        tile.SetSelected(true);
        previousSelected = &tile;
    }
}

void SkinsMenu::LetGoOfTiles() const {
    for (SkinButton* tile : std::span(skinButtons).first(buttonsPoolPosition)) Canvas::LetGoOf(tile->Owner());
}

SkinButton& SkinsMenu::TakeTile() {
    // Grows only when every tile is taken: with 12 in the pool, a tab of 15 skins creates 3 more,
    // and a later tab of 10 leaves 5 hidden.
    if (buttonsPoolPosition == std::ssize(skinButtons)) {
        skinButtons.emplace_back(&skinButtonPrefab.Create<SkinButton>({.parent = skinsButtonsHolder}));
    }
    SkinButton& tile = *skinButtons[buttonsPoolPosition++];
    tile.Owner().SetActive(true);
    return tile;
}

SkinButton* SkinsMenu::FindTile(const SkinData& skin) const {
    // Hidden tiles are left out, since one may still carry a skin of an earlier tab.
    for (SkinButton* tile : std::span(skinButtons).first(buttonsPoolPosition)) {
        if (&tile->GetSkinData() == &skin) return tile;
    }
    return nullptr;
}

void SkinsMenu::RefreshTiles() {
    for (SkinButton* tile : skinButtons) tile->RefreshImages();
}

void SkinsMenu::RefreshCoins() {
    CoinsText->SetText(std::to_string(PlayerCurrency::Money()));
}

void SkinsMenu::SkinButtonPressed(SkinButton& button) {
    if (previousSelected) previousSelected->SetSelected(false);
    previousSelected = &button;
}

void SkinsMenu::SkinPreview(SkinData& skinData) {
    characterSkin->EquipSkin(skinData);
    if (skinData.type == SkinPartType::Ball) ballSkin->SetBallSkin(skinData);
    chosenSkinData = &skinData;
    OfferChosenSkin();
}

void SkinsMenu::OfferChosenSkin() {
    const SkinData& skin = *chosenSkinData;
    // An owned skin gets neither offer, a locked achievement skin gets the hint, and any other
    // locked skin the buy button. With 300 coins, a skin at 500 shows the button but it cannot be
    // pressed.
    rewardHint->SetActive(!skin.isUnlocked && skin.isAchievementReward);
    buyButton->Owner().SetActive(!skin.isUnlocked && !skin.isAchievementReward);
    buyButton->interactable = PlayerCurrency::HaveMoney(skin.price);
    buyPriceText->SetText(std::to_string(skin.price));
}

void SkinsMenu::PrepareTheBuyButton(const std::vector<SkinData*>& skins) {
    // It comes with the first skin tried on, with that skin's price, greyed if the coins do not reach it.
    std::set<int> prices;
    for (const SkinData* skin : skins) {
        if (!skin->isUnlocked && !skin->isAchievementReward) prices.insert(skin->price);
    }
    const Image& look = buyButton->Require<Image>();
    PreparedPictures prepared;
    prepared.Note([&] {
        for (const int price : prices) {
            // Both looks are needed, as the coins can change while the tab is open. Locked skins
            // at 100, 100 and 250 make two prices and so four preparations.
            for (const bool enabled : {true, false}) {
                Canvas::PrepareToShow(buyButton->Owner(),
                                      {.pictures = {{&look, buyButton->PictureWhen(enabled)}},
                                       .texts = {{&*buyPriceText, std::to_string(price)}}});
            }
        }
    });
    // The old set is compared with the new one before it is replaced, so what both tabs need is
    // kept and the rest let go.
    buyButtonPrepared.LetGoOfAllBut(prepared);
    buyButtonPrepared = std::move(prepared);
    buyButtonPrepared.Prepare();
}

void SkinsMenu::UndoTryOn() {
    characterSkin->EquipCurrentSkinSet();
    ballSkin->SetCurrentBallSkin();
    buyButton->Owner().SetActive(false);
    rewardHint->SetActive(false);
}

void SkinsMenu::EquipSkin(SkinData& data) {
    // The preview dresses the character and sets chosenSkinData, the manager then records the
    // choice, and the tiles are redrawn last so that they can show the new worn set.
    SkinPreview(data);
    skinsManager->EquipSkin(data);
    RefreshTiles();
}

void SkinsMenu::BuyAnEquipSkin() {
    // BuyAndEquipSkin does not ask whether the skin is owned, so this check keeps a second press
    // from paying twice: isUnlocked is set as soon as the first purchase succeeds.
    if (!chosenSkinData || chosenSkinData->isUnlocked) return;
    AudioController::instance()->Play("snd_button");
    if (!skinsManager->BuyAndEquipSkin(*chosenSkinData)) return;
    buyButton->interactable = false;
    // Or the next draw could charge for the skin that was just bought.
    lotteryButton->RefreshLotteryButton(chosenSkinData->type);
    StartRoutine(ShowBoughtOnceSaved());
}

Routine SkinsMenu::ShowBoughtOnceSaved() {
    // The tiles are redrawn once the save has settled. Another tile may be chosen during the wait,
    // and the offer then follows that one.
    co_await Until(SavedFiles::IsSettled);
    RefreshTiles();
    if (previousSelected) previousSelected->SetSelected(true);
    OfferChosenSkin();
}

void SkinsMenu::ScrollViewToSkin(const SkinData& scrollTo) {
    const SkinButton* tile = FindTile(scrollTo);
    if (!tile) return;

    const RectTransform& viewport = *content->ParentRect();
    const float wanted = -scrolledTileDepth - tile->Require<RectTransform>().AnchoredPosition().y;
    // A tile at y = -700 wants -150 + 700 = 550; with content 1000 high and a viewport of 600, it
    // stops at the limit of 400. A tile at -100 wants -50, which becomes 0.
    const float target = wanted < 0 ? 0 : std::min(wanted, content->Height() - viewport.Height());
    const Vec2 from = content->AnchoredPosition();
    const Vec2 to{from.x, target};

    // The list owns this tween, so that a change of tab can stop it alone.
    Tweens::Start(
        viewport.Owner(), {.time = scrollSeconds, .ease = Ease::InSine},
        {this, [this, from, to](float fraction) { ScrollingTween(LerpUnclamped(from, to, fraction)); }}, {});
}

void SkinsMenu::RefreshSelectedSkin(const SkinData& refreshTarget, bool equip) {
    // A skin whose tab is not open has no tile in use, so it is neither equipped nor redrawn here.
    SkinButton* tile = FindTile(refreshTarget);
    if (!tile) return;
    if (equip) {
        tile->ButtonPressed();
    } else {
        tile->RefreshImages();
    }
}

void SkinsPanelCloseButtonNotchAdjustment::OnCreate() {
    // Without a notch the button keeps the position it was laid out with.
    if (NotchFinder::IsNotch()) Require<RectTransform>().SetAnchoredX(notchedCloseButtonX);
}

}  // namespace gridlash
