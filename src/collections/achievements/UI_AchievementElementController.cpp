/*
 * Shows one achievement as a list row and carries out the claim of its reward. Initialize binds
 * the row to a definition, and the save record is looked up by id whenever it is needed. A claim
 * has two stages: OnRewardClaim changes and saves the data at once, then PlayClaim waits for the
 * files to settle and plays the show. The panel above the row decides whether there is room for
 * the trophy, and switches the claim buttons of the rows on and off.
 */
#include "collections/achievements/UI_AchievementElementController.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/UI_AchievementPanelController.h"
#include "engine/storage/SavedFiles.h"
#include "frame/core/GameActions.h"
#include "frame/language/LanguageController.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash {

namespace {

constexpr float trophyArrivalSeconds = 0.5f;

}  // namespace

void UI_AchievementElementController::Describe(Type<UI_AchievementElementController>& type) {
    type.Required("panelAnimation", &UI_AchievementElementController::panelAnimation);
    type.Required("TrophyImage", &UI_AchievementElementController::TrophyImage);
    type.Required("AchievementName", &UI_AchievementElementController::AchievementName);
    type.Required("AchievementDescription", &UI_AchievementElementController::AchievementDescription);
    type.Required("ProgressSlider", &UI_AchievementElementController::ProgressSlider);
    type.Required("ProgressText", &UI_AchievementElementController::ProgressText);
    type.Required("CoinsAmount", &UI_AchievementElementController::CoinsAmount);
    type.Field("ClaimButton", &UI_AchievementElementController::ClaimButton);
    type.Operation("SetVisuals", &UI_AchievementElementController::SetVisuals);
    type.Operation("SetProgress", &UI_AchievementElementController::SetProgress);
    type.Operation("OnRewardClaim", &UI_AchievementElementController::OnRewardClaim);
    type.Operation("EnableClaimButton", &UI_AchievementElementController::EnableClaimButton);
    type.Operation("DisableClaimButton", &UI_AchievementElementController::DisableClaimButton);
}

void UI_AchievementElementController::Initialize(const AchievementDefinition& definition) {
    achievementDefinition = &definition;
    Owner().SetName(definition.name);
    SetVisuals();
}

AchievementSaveData* UI_AchievementElementController::Record() const {
    return AchievementsManager::instance()->GetAchievementSaveData(achievementDefinition->GPGSId);
}

void UI_AchievementElementController::SetVisuals() {
    const LanguageController& language = *LanguageController::instance();
    TrophyImage->sprite = achievementDefinition->trophyImage;
    AchievementName->text = language.GetString(achievementDefinition->titleSectionName());
    AchievementDescription->text = language.GetString(achievementDefinition->descriptionSectionName());
    CoinsAmount->text = std::to_string(achievementDefinition->coinsReward);
    SetProgress();
}

// A record at 7 with a target of 10 gives the text 7/10 and a slider value of 0.7. The text stops
// at the target, so 12 of 10 reads 10/10.
void UI_AchievementElementController::SetProgress() {
    const AchievementSaveData* record = Record();
    if (!record) return;
    const float target = achievementDefinition->valueToUnlock;
    ProgressText->text = fmt::format("{}/{}", std::min(record->completionValue, target), target);
    ProgressSlider->SetValue(record->completionValue / target);
}

void UI_AchievementElementController::OnRewardClaim() {
    // Switched off before any check, so a second press cannot come in while the claim is under
    // way.
    ClaimButton->interactable = false;
    AchievementSaveData* record = Record();
    auto* panel = Owner().GetInParents<UI_AchievementPanelController>();
    if (!record || record->isRewardClaimed || !panel) return;

    // The trophy is booked before the coins are paid, so no save has one without the other. What follows
    // is only for show, and may be cut short.
    if (!panel->BookTrophy(*achievementDefinition)) return;
    // From here on the check above turns away any further claim of this achievement, and CreateRow
    // in the panel no longer makes a row for it.
    record->isRewardClaimed = true;
    PlayerCurrency::AddMoneyUnshown(achievementDefinition->coinsReward);
    GameActions::OnAchievementRevelead();
    AchievementsManager::instance()->SaveProgress(true);
    UserPreferences::instance()->Save();

    StartRoutine(PlayClaim(panel));
}

Routine UI_AchievementElementController::PlayClaim(Handle<UI_AchievementPanelController> panel) {
    // The coins and the trophy are on the disk before the player sees them.
    co_await Until(SavedFiles::IsSettled);
    PlayerCurrency::ShowMoney();
    panelAnimation->SlideOffPanel();
    panelAnimation->SendTrophyToCabinet();
    // Holds back the other rows' claims while the trophy travels, without graying their buttons.
    panel->ToggleRewardClaims(false, false);
    co_await Seconds(trophyArrivalSeconds);
    // Has to come before the event below: the panel's handler blocks the buttons again if this
    // trophy filled the cabinet, and enabling them afterwards would undo that.
    panel->ToggleRewardClaims(true, true);
    GameActions::OnAchievementRewardClaimed(*achievementDefinition);
}

void UI_AchievementElementController::EnableClaimButton() {
    if (!ClaimButton->Owner().IsActive()) return;
    // Undoes the None that DisableClaimButton may have left, so that the button shows its states
    // again.
    ClaimButton->transition = ButtonTransition::SpriteSwap;
    ClaimButton->interactable = true;
}

void UI_AchievementElementController::DisableClaimButton(bool grayOut) {
    if (!ClaimButton->Owner().IsActive()) return;
    // Without a transition the button keeps its look when it stops being interactable, which
    // avoids a flicker during the short pause of a claim.
    if (!grayOut) ClaimButton->transition = ButtonTransition::None;
    ClaimButton->interactable = false;
}

}  // namespace gridlash
