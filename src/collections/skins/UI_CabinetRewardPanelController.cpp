/*
 * Fills a panel with a skin that was just granted, grows it in, and destroys its object once it
 * has faded out. Both ways of opening it end in Present, which hides the panel, has its pictures
 * prepared and leaves the entry to a routine. Putting the skin on ends in the same closing path as
 * the close button and the back action. The isClosing flag separates the two halves: once it is
 * set, no button acts again and the prize no longer grows in.
 */
#include "collections/skins/UI_CabinetRewardPanelController.h"

#include "collections/skins/SkinsManager.h"
#include "collections/skins/SkinsMenu.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "frame/language/LanguageController.h"

namespace gridlash {
namespace {

constexpr float backgroundAlpha = 0.9f;
constexpr float appearSeconds = 0.4f;
constexpr float fadeSeconds = 0.2f;

}  // namespace

void UI_CabinetRewardPanelController::Describe(Type<UI_CabinetRewardPanelController>& type) {
    using Self = UI_CabinetRewardPanelController;
    type.Required("skinPreviewImage", &Self::skinPreviewImage);
    type.Required("cabinetCompletedText", &Self::cabinetCompletedText);
    type.Required("backgroundColorImage", &Self::backgroundColorImage);
    type.Required("skinName", &Self::skinName);
    type.Required("mainContent", &Self::mainContent);
    type.Operation("OnPutOnSkinButtonPressed", &Self::OnPutOnSkinButtonPressed);
    type.Operation("OnCloseButtonPressed", &Self::OnCloseButtonPressed);
    type.Operation("OnBackAction", &Self::OnBackAction);
}

void UI_CabinetRewardPanelController::InitializePanel(const CabinetData& cabinet) {
    SkinData* reward = SkinsManager::instance()->GetSkinData(cabinet.rewardSkinId);
    // An unknown id throws before the panel has changed or been registered for the back action.
    if (!reward) throw ContentError("there is no reward skin \"{}\"", cabinet.rewardSkinId);

    cabinetData = &cabinet;
    const LanguageController& language = *LanguageController::instance();
    cabinetCompletedText->SetText(language.GetString(cabinet.cabinetName) + " " +
                                  language.GetStringWithSpaces(cabinetCompletedSuffixSection));
    skinName->SetText(language.GetStringWithSpaces(cabinet.rewardNameSection));
    Present(*reward);
}

void UI_CabinetRewardPanelController::InitializeAsLotteryReward(SkinData& skin) {
    skinName->SetText("");
    Present(skin);
}

void UI_CabinetRewardPanelController::Present(SkinData& skin) {
    skinData = &skin;
    skinPreviewImage->sprite = skin.unlockedPreviewImage;
    skinPreviewImage->SetNativeSize();
    // OnCloseButtonPressed undoes this registration, before the object is destroyed.
    BackManager::instance()->RegisterObject(this);

    // What it shows as it grows, and swings past its size (EntryScales), is made beside the frames in
    // which it grows.
    TaskGroup prepared = Canvas::PrepareToShow(*mainContent);
    // Both start at zero, or the panel would stand there at full size while its pictures are still
    // being prepared.
    PanelTween(0);
    BackgroundColorTween(0);
    StartRoutine(ComeInOncePrepared(std::move(prepared), {this, &UI_CabinetRewardPanelController::FadeIn},
                                    {this, &UI_CabinetRewardPanelController::Appear}));
}

void UI_CabinetRewardPanelController::FadeIn() {
    StartTween({.to = backgroundAlpha, .time = fadeSeconds},
               &UI_CabinetRewardPanelController::BackgroundColorTween);
}

void UI_CabinetRewardPanelController::Appear() {
    // The panel can be closed while the prize is still being prepared. StopTweens cannot stop a
    // tween that has not begun, so without this check the prize would grow against the closing
    // one.
    if (isClosing) return;
    StartTween({.time = appearSeconds, .ease = Ease::OutBack}, &UI_CabinetRewardPanelController::PanelTween);
}

void UI_CabinetRewardPanelController::OnPutOnSkinButtonPressed() {
    if (isClosing) return;
    SkinsManager::instance()->EquipSkin(*skinData);
    if (SkinsMenu* menu = Scene::Find<SkinsMenu>()) menu->RefreshSelectedSkin(*skinData, true);
    OnCloseButtonPressed();
}

void UI_CabinetRewardPanelController::OnCloseButtonPressed() {
    // Only the first call gets past this, so a second press during the fade neither unregisters
    // nor starts the exit again.
    if (std::exchange(isClosing, true)) return;
    BackManager::instance()->UnregisterObject(this);

    // An entry tween that still runs would write the same alpha and scale as the exit.
    StopTweens();
    StartTween({.from = backgroundAlpha, .to = 0, .time = fadeSeconds},
               &UI_CabinetRewardPanelController::BackgroundColorTween);
    // The end of this tween destroys the object. The background takes the same fadeSeconds, so
    // neither half is cut short.
    StartTween({.from = 1, .to = 0, .time = fadeSeconds}, &UI_CabinetRewardPanelController::PanelTween,
               {this, &UI_CabinetRewardPanelController::OnPanelDisappearCompleted});
}

}  // namespace gridlash
