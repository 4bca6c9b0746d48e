/*
 * Shows one achievement's trophy and percentage, and passes a press on to the panel by the
 * achievement's id.
 */
#include "collections/achievements/TrophyButton.h"

#include "collections/achievements/TrophiesPanelController.h"

namespace gridlash {

void TrophyButton::Describe(Type<TrophyButton>& type) {
    type.Field("controller", &TrophyButton::controller);
    type.Required("percentText", &TrophyButton::percentText);
    type.Operation("ShowDescription", &TrophyButton::ShowDescription);
}

void TrophyButton::Initialize(const AchievementDefinition& definition, const AchievementSaveData& data) {
    // Only the addresses are kept, so both objects must outlive the button.
    assignedAchievement = &definition;
    assignedData = &data;
    buttonImage = &Require<Image>();
    buttonImage->sprite = definition.SpriteFor(data);
    // The cast drops the fraction, so 99.9 shows as 99% and not as 100%.
    percentText->text = fmt::format("{0}%", static_cast<int>(data.CompletionPercent()));
}

void TrophyButton::ShowDescription() {
    controller->ShowAchivementDesctiption(assignedAchievement->GPGSId);
}

}  // namespace gridlash
