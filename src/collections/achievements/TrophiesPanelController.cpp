/*
 * Fills a panel with trophy shelves grouped by category, slides it in, and destroys it after
 * sliding it out. OnCreate builds the shelves from the sorted library and hands each button a link
 * back to this panel, through which a pressed trophy opens its description. Both slides run
 * through PanelTween, which moves the mask's upper edge and the header together. ClosePanel and
 * the back action leave by the same route.
 */
#include "collections/achievements/TrophiesPanelController.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/TrophiesShelf.h"
#include "collections/skins/SkinsManager.h"
#include "frame/audio/AudioController.h"
#include "frame/language/LanguageController.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash {

namespace {

constexpr Tween<> slideIn{.from = 0, .to = 1, .time = 1, .ease = Ease::OutQuint};
constexpr Tween<> slideOut{.from = 1, .to = 0, .time = 0.4f, .ease = Ease::InCubic};

}  // namespace

// The keys are plain strings that repeat the members' spelling, as in descriptionAchievemrntImage,
// so renaming a member does not change its key.
void TrophiesPanelController::Describe(Type<TrophiesPanelController>& type) {
    using Self = TrophiesPanelController;
    type.Required("achievementsProgressText", &Self::achievementsProgressText);
    type.Required("shelfPrefab", &Self::shelfPrefab);
    type.Field("shelfsHolder", &Self::shelfsHolder);
    type.Required("categoryPlate", &Self::categoryPlate);
    type.Required("descriptionPanel", &Self::descriptionPanel);
    type.Required("titleText", &Self::titleText);
    type.Required("descriptionText", &Self::descriptionText);
    type.Required("descriptionAchievemrntImage", &Self::descriptionAchievemrntImage);
    type.Field("skinPanel", &Self::skinPanel);
    type.Field("skinProgressSlider", &Self::skinProgressSlider);
    type.Field("skinProgressText", &Self::skinProgressText);
    type.Field("skinProgressLabel", &Self::skinProgressLabel);
    type.Field("skinPreviewImage", &Self::skinPreviewImage);
    type.Field("getButton", &Self::getButton);
    type.Field("skinPreviewName", &Self::skinPreviewName);
    type.Required("getSkinPanelObject", &Self::getSkinPanelObject);
    type.Field("getSkinImage", &Self::getSkinImage);
    type.Field("skinName", &Self::skinName);
    type.Field("gratulationText", &Self::gratulationText);
    type.Required("maskTransform", &Self::maskTransform);
    type.Required("headerTransform", &Self::headerTransform);
    type.State("maskTargetPosition", &Self::maskTargetPosition);
    type.State("maskStartPosition", &Self::maskStartPosition);
    type.State("headerTransformOffsetToMask", &Self::headerTransformOffsetToMask);
    type.Operation("ClosePanel", &Self::ClosePanel);
    type.Operation("OnBackAction", &Self::OnBackAction);
    type.Operation("ShowAchivementDesctiption", &Self::ShowAchivementDesctiption);
    type.Operation("CloseAchievementDescription", &Self::CloseAchievementDescription);
    type.Operation("OpenGetSkinPanel", &Self::OpenGetSkinPanel);
    type.Operation("CloseSkinPanel", &Self::CloseSkinPanel);
    type.Operation("SetSkin", &Self::SetSkin);
}

void TrophiesPanelController::OnCreate() {
    achievementsManager = AchievementsManager::instance();
    achievementsProgressText->text = fmt::format("{}/{}", achievementsManager->GetUnlockedAchievementsCount(),
                                                 achievementsManager->GetTotalAchievementsCount());
    BuildShelves();

    // The laid-out positions have to be read before PanelTween(0) overwrites them. With a top
    // margin of 120 the target becomes -120, and PanelTween(1) writes 120 back.
    maskTargetPosition = -maskTransform->GetMargins().rightTop.y;
    headerTransformOffsetToMask = headerTransform->AnchoredPosition().y;
    BackManager::instance()->RegisterObject(this);
    // Puts the panel at its start position at once, without waiting for the first step of the
    // tween.
    PanelTween(0);
    StartTween(slideIn, &TrophiesPanelController::PanelTween);
}

// Relies on the library's order keeping a category together, since every change of category starts
// a new heading and a new shelf. Six trophies of one category take two shelves, one with four and
// one with two.
void TrophiesPanelController::BuildShelves() {
    std::string category;
    TrophiesShelf* shelf = nullptr;
    for (const auto* definition : achievementsManager->achievementsLibrary->GetSortedAchievements()) {
        const AchievementSaveData* data = achievementsManager->GetAchievementSaveData(definition->GPGSId);
        // Skipped before the category is compared, so a category without any save data gets no
        // heading.
        if (!data) continue;

        if (definition->category != category) {
            category = definition->category;
            // Forces a new shelf under the new heading, even if the last one still has room.
            shelf = nullptr;
            if (Label* heading = categoryPlate.Create({.parent = shelfsHolder}).GetInChildren<Label>()) {
                heading->text = LanguageController::instance()->GetString(category);
            }
        }
        if (!shelf || shelf->IsFull()) shelf = &shelfPrefab.Create<TrophiesShelf>({.parent = shelfsHolder});
        shelf->CreateButton(*definition, *data).controller = this;
    }
}

// Maps 0 to the start position and 1 to the laid-out one. With a start of -2000 and a target of
// -120, a fraction of 0.5 gives an offset of -1060 and so a top margin of 1060.
void TrophiesPanelController::PanelTween(float fraction) {
    const float offset = LerpUnclamped(maskStartPosition, maskTargetPosition, fraction);
    Margins margins = maskTransform->GetMargins();
    margins.rightTop.y = -offset;
    maskTransform->SetMargins(margins);
    headerTransform->SetAnchoredY(offset + headerTransformOffsetToMask);
}

void TrophiesPanelController::ClosePanel() {
    AudioController::instance()->Play("snd_button");
    // A slide-in that is still running would write the same margins as the slide-out.
    StopTweens();
    StartTween(slideOut, &TrophiesPanelController::PanelTween,
               {this, &TrophiesPanelController::OnDisappearAnimationEnd});
}

void TrophiesPanelController::ShowAchivementDesctiption(const std::string& id) {
    const AchievementDefinition* definition =
        achievementsManager->achievementsLibrary->GetAchievementDefinition(id);
    const AchievementSaveData* data = achievementsManager->GetAchievementSaveData(id);
    // An id without a definition or a save record leaves the description panel as it was, since
    // this check comes before Open.
    if (!definition || !data) return;

    descriptionPanel->Open();
    const LanguageController& language = *LanguageController::instance();
    const std::string title = language.GetString(definition->titleSectionName());
    // A title with no translation falls back to the definition's own name; the description has no
    // such fallback.
    titleText->text = title.empty() ? definition->name : title;
    descriptionText->text = language.GetString(definition->descriptionSectionName());
    descriptionAchievemrntImage->sprite = definition->SpriteFor(*data);
}

void TrophiesPanelController::OpenGetSkinPanel() {
    AudioController::instance()->Play("snd_button");
    getSkinPanelObject->Open();
    previousUnlockedSkin = SkinsManager::instance()->GetNextAchievementSkin();
    UserPreferences::instance()->Save();
}

void TrophiesPanelController::CloseSkinPanel() {
    AudioController::instance()->Play("snd_button");
    previousUnlockedSkin = nullptr;
    getSkinPanelObject->Close();
}

void TrophiesPanelController::SetSkin() {
    UserPreferences::instance()->Save();
    CloseSkinPanel();
}

}  // namespace gridlash
