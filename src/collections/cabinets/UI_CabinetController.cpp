/*
 * Draws one cabinet from its record and lets the player claim its reward. Initialize has to come
 * first, since the other methods use the cabinet and skin that it stores. It builds the furniture
 * and the empty slots once, then fills in the contents, a step that ClaimNewTrophy repeats
 * whenever the record has grown. Claiming unlocks the skin, waits for the saved files to settle,
 * and only then opens the reward panel and announces the completed cabinet.
 */
#include "collections/cabinets/UI_CabinetController.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/cabinets/UI_CabinetInfoPanelController.h"
#include "collections/cabinets/UI_TrophySlot.h"
#include "collections/skins/SkinsManager.h"
#include "collections/skins/UI_CabinetRewardPanelController.h"
#include "engine/storage/SavedFiles.h"
#include "engine/ui/Button.h"
#include "frame/core/GameActions.h"
#include "frame/language/LanguageController.h"

namespace gridlash {

namespace {

/// How much of its holder the reward covers, whatever the size of its picture.
constexpr float rewardShare = 0.72f;

}  // namespace

void UI_CabinetController::Describe(Type<UI_CabinetController>& type) {
    using Self = UI_CabinetController;
    type.State("currentTrophyId", &Self::currentTrophyId);
    type.Required("FrontImage", &Self::FrontImage);
    type.Required("BackImage", &Self::BackImage);
    type.Required("RewardHolder", &Self::RewardHolder);
    type.Required("RewardImage", &Self::RewardImage);
    type.Required("InfoButtonImage", &Self::InfoButtonImage);
    type.Required("ProgressRT", &Self::ProgressRT);
    type.Required("ClaimRT", &Self::ClaimRT);
    type.Required("TrophySlotPrefab", &Self::TrophySlotPrefab);
    type.Required("TrophiesHolder", &Self::TrophiesHolder);
    type.Required("CabinetLabel", &Self::CabinetLabel);
    type.Field("FrontSpriteWooden", &Self::FrontSpriteWooden);
    type.Field("FrontSpriteSteel", &Self::FrontSpriteSteel);
    type.Field("FrontSpriteWhite", &Self::FrontSpriteWhite);
    type.Field("FrontSpriteRed", &Self::FrontSpriteRed);
    type.Field("BackSpriteWooden", &Self::BackSpriteWooden);
    type.Field("BackSpriteWhiteRedSteel", &Self::BackSpriteWhiteRedSteel);
    type.Field("disabledInfoButton", &Self::disabledInfoButton);
    type.Field("enabledInfoButton", &Self::enabledInfoButton);
    type.Required("ProgressSlider", &Self::ProgressSlider);
    type.Required("FillImage", &Self::FillImage);
    type.Required("ProgressBackground", &Self::ProgressBackground);
    type.Required("ProgressText", &Self::ProgressText);
    type.Field("CompleteProgressFill", &Self::CompleteProgressFill);
    type.Field("ProgressBackgroundColorWhite", &Self::ProgressBackgroundColorWhite);
    type.Field("ProgressBackgroundColorRed", &Self::ProgressBackgroundColorRed);
    type.Field("ProgressBackgroundColorSteel", &Self::ProgressBackgroundColorSteel);
    type.Field("ProgressBackgroundColorWood", &Self::ProgressBackgroundColorWood);
    type.Field("BasicProgressFillColor", &Self::BasicProgressFillColor);
    type.Field("CompleteProgressFillColor", &Self::CompleteProgressFillColor);
    type.Field("RewardClaimedTextColor", &Self::RewardClaimedTextColor);
    type.Field("SteelHolderColor", &Self::SteelHolderColor);
    type.Field("RedHolderColor", &Self::RedHolderColor);
    type.Field("WhiteHolderColor", &Self::WhiteHolderColor);
    type.Field("WoodHolderColor", &Self::WoodHolderColor);
    type.Required("cabinetInfoPanelPrefab", &Self::cabinetInfoPanelPrefab);
    type.Required("cabinetRewardPanelPrefab", &Self::cabinetRewardPanelPrefab);
    type.Operation("OnInfoPressed", &Self::OnInfoPressed);
    type.Operation("OnClaimPressed", &Self::OnClaimPressed);
}

void UI_CabinetController::Initialize(CabinetData& cabinet) {
    // Kept as a pointer into the caller's data, so the cabinet must neither move nor go away while
    // this view exists.
    cabinetData = &cabinet;
    // The skin is used below without a check for null. ListOfCabinets::Validate refuses a cabinet
    // whose reward is not a skin.
    skinToUnlock = SkinsManager::instance()->GetSkinData(cabinet.rewardSkinId);
    if (cabinet.TrophyCount() > cabinet.trophiesSlotCount) {
        Log::Warning("{} has more trophies than slots; the rest are skipped", cabinet.cabinetName);
    }
    ShowFurniture();
    ShowContents();
}

void UI_CabinetController::ClaimNewTrophy(const AchievementDefinition&) {
    // The whole record is read again, so the definition is not needed, but the trophy must already
    // be in the record.
    ShowContents();
}

UI_CabinetController::Look UI_CabinetController::LookOf(CabinetType type) const {
    switch (type) {
        case CabinetType::White:
            return {FrontSpriteWhite, BackSpriteWhiteRedSteel, ProgressBackgroundColorWhite,
                    WhiteHolderColor};
        case CabinetType::Red:
            return {FrontSpriteRed, BackSpriteWhiteRedSteel, ProgressBackgroundColorRed, RedHolderColor};
        case CabinetType::Steel:
            return {FrontSpriteSteel, BackSpriteWhiteRedSteel, ProgressBackgroundColorSteel,
                    SteelHolderColor};
        case CabinetType::Wooden:
            return {FrontSpriteWooden, BackSpriteWooden, ProgressBackgroundColorWood, WoodHolderColor};
        case CabinetType::Default:
            break;
    }
    // Reached by the Default type and by values outside the enum: no sprites, and clear colours.
    return {};
}

void UI_CabinetController::ShowFurniture() {
    const Look look = LookOf(cabinetData->cabinetType);
    CabinetLabel->text = LanguageController::instance()->GetString(cabinetData->cabinetName);
    ProgressBackground->color = look.progressBackground;
    FrontImage->sprite = look.front;
    FrontImage->SetNativeSize();
    BackImage->sprite = look.back;
    RewardHolder->color = look.holder;
    // The reward starts out locked; ShowProgress replaces the picture if the cabinet is completed,
    // so the furniture has to come before the contents.
    ShowReward(skinToUnlock->lockedPreviewImage);

    // PlaceTrophies finds the slots by their position among the holder's children, so exactly one
    // is made for each slot of the cabinet, in order.
    for (int slot = 0; slot < cabinetData->trophiesSlotCount; ++slot) {
        TrophySlotPrefab.Create<UI_TrophySlot>({.parent = TrophiesHolder})
            .SetVisual(cabinetData->cabinetType);
    }
}

void UI_CabinetController::ShowContents() {
    // This sets `currentTrophyId`, from which ShowProgress works out the bar and the text.
    PlaceTrophies();
    ShowProgress();

    const bool hasTrophies = cabinetData->TrophyCount() > 0;
    InfoButtonImage->Require<Button>().interactable = hasTrophies;
    InfoButtonImage->sprite = hasTrophies ? enabledInfoButton : disabledInfoButton;
}

void UI_CabinetController::PlaceTrophies() {
    const AchievementsLibrary& library = *AchievementsManager::instance()->achievementsLibrary;
    const std::vector<Object*>& slots = TrophiesHolder->Children();
    // Three trophies in ten slots give 3: slots 0 to 2 are filled and slot 3 is the next. Twelve
    // trophies give 10, which keeps the loop within the slots.
    currentTrophyId = std::min(cabinetData->TrophyCount(), cabinetData->trophiesSlotCount);

    for (int i = 0; i < currentTrophyId; ++i) {
        // Takes the next-slot tag off a slot that is now filled; otherwise a search for the tag
        // could still find it.
        slots[i]->SetTag("Untagged");
        const auto* definition =
            library.GetAchievementDefinition(cabinetData->saveData->achievementGPGSIds[i]);
        // An unknown id leaves its slot without a picture but still uses it up, so the trophies
        // after it keep their places.
        if (!definition) continue;
        Image& image = slots[i]->Require<Image>();
        image.sprite = definition->trophyImage;
        image.color = Color::White();
        image.SetNativeSize();
    }
    // In a full cabinet this index would lie past the last slot, so none is tagged.
    if (!cabinetData->IsFull()) slots[currentTrophyId]->SetTag(nextSlotTag);
}

void UI_CabinetController::ShowProgress() {
    const int slotCount = cabinetData->trophiesSlotCount;
    // Both counts are converted first, because dividing the integers would give 0 until the
    // cabinet is full; 3 of 10 gives 0.3.
    ProgressSlider->SetValue(static_cast<float>(currentTrophyId) / static_cast<float>(slotCount));

    // Asked before IsFull, since a completed cabinet is normally full as well and would otherwise
    // offer its reward again.
    if (cabinetData->IsCompleted()) {
        ProgressText->text = LanguageController::instance()->GetString("Achievement_Claimed");
        ProgressText->color = RewardClaimedTextColor;
        FillImage->sprite = CompleteProgressFill;
        FillImage->color = CompleteProgressFillColor;
        ShowReward(skinToUnlock->unlockedPreviewImage);
    } else if (cabinetData->IsFull()) {
        // Full but not yet completed: the claim button takes the place of the progress bar.
        ProgressRT->SetActive(false);
        ClaimRT->SetActive(true);
    } else {
        ProgressText->text = fmt::format("{}/{}", currentTrophyId, slotCount);
        FillImage->sprite = {};
        FillImage->color = BasicProgressFillColor;
    }
}

void UI_CabinetController::ShowReward(const Sprite& picture) {
    RewardImage->sprite = picture;
    RewardImage->SetNativeSize();
    RewardImage->Owner().SetLocalPosition(Vec2(0));
    // Without a picture there is no side to divide by, and the scale stays as it was.
    if (!picture) return;
    const float longerSide = std::max(picture.Size().x, picture.Size().y);
    // Scaling by the longer side keeps the proportions. In a holder 200 wide, a picture of 300 by
    // 150 gets the scale 0.72 * 200 / 300 = 0.48 and appears as 144 by 72.
    RewardImage->Owner().SetLocalScale(Vec2(rewardShare * RewardHolder->GetRect().Width() / longerSide));
}

void UI_CabinetController::OnInfoPressed() {
    cabinetInfoPanelPrefab.Create<UI_CabinetInfoPanelController>().InitializePanel(*cabinetData);
}

void UI_CabinetController::OnClaimPressed() {
    // The reward panel opens only after a wait, during which a second press would start a second
    // routine and open another panel.
    ClaimRT->Require<Button>().interactable = false;
    SkinsManager::instance()->UnlockSkin(*skinToUnlock, true);
    StartRoutine(ShowRewardOnceSaved());
}

Routine UI_CabinetController::ShowRewardOnceSaved() {
    // Holds the reward panel back until the saved files have settled, so it does not appear while
    // they are still being written.
    co_await Until(SavedFiles::IsSettled);
    cabinetRewardPanelPrefab.Create<UI_CabinetRewardPanelController>().InitializePanel(*cabinetData);
    // The cabinet is not marked as completed in this class;
    // ListOfCabinets::CompleteCabinetAndCheckIfHasNext sets that mark. The panel is given its
    // cabinet before the announcement goes out.
    GameActions::OnCurrentCabinetCompleted();
}

}  // namespace gridlash
