/*
 * Fills the pop-up for one cabinet and closes it again. InitializePanel registers the panel with
 * BackManager, writes the localised cabinet name and creates one achievement row for each saved id
 * that has a definition. The close button and the back action end the same way, by destroying the
 * panel's owner.
 */
#include "collections/cabinets/UI_CabinetInfoPanelController.h"

#include <algorithm>
#include <span>

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/UI_AchievementElementController.h"
#include "frame/language/LanguageController.h"

namespace gridlash {

void UI_CabinetInfoPanelController::Describe(Type<UI_CabinetInfoPanelController>& type) {
    type.Field("achievementPreviewPrefab", &UI_CabinetInfoPanelController::achievementPreviewPrefab);
    type.Required("cabinetName", &UI_CabinetInfoPanelController::cabinetName);
    type.Field("scrollListTransform", &UI_CabinetInfoPanelController::scrollListTransform);
    type.Field("listOfAchievementsTransform", &UI_CabinetInfoPanelController::listOfAchievementsTransform);
    type.Operation("OnCloseButtonPressed", &UI_CabinetInfoPanelController::OnCloseButtonPressed);
    type.Operation("OnBackAction", &UI_CabinetInfoPanelController::OnBackAction);
}

void UI_CabinetInfoPanelController::InitializePanel(const CabinetData& cabinetData) {
    BackManager::instance()->RegisterObject(this);
    cabinetName->text =
        LanguageController::instance()->GetStringWithNewLinesAndSpaces(cabinetData.cabinetName);

    const AchievementsLibrary& library = *AchievementsManager::instance()->achievementsLibrary;
    const std::vector<std::string>& ids = cabinetData.saveData->achievementGPGSIds;
    // No more ids are read than the cabinet has slots, and never more than are saved, since
    // first() must not exceed the span: 5 ids and 3 slots read 3.
    for (const std::string& id :
         std::span(ids).first(std::min<std::size_t>(ids.size(), cabinetData.trophiesSlotCount))) {
        // An id without a definition gets no row but still uses up its place, so a later id does
        // not move up.
        if (const AchievementDefinition* definition = library.GetAchievementDefinition(id)) {
            achievementPreviewPrefab
                .Create<UI_AchievementElementController>({.parent = listOfAchievementsTransform})
                .Initialize(*definition);
        }
    }
}

}  // namespace gridlash
