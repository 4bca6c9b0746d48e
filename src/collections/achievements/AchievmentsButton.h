#pragma once

#include "collections/achievements/AchievementDefinition.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// The main menu's way to the achievements. It shows how many are completed, or a spinner until that is
/// known.
class AchievmentsButton : public Component {
public:
    static void Describe(Type<AchievmentsButton>& type);

    void OnButtonPressed();
    void RefreshButton(const AchievementSaveData& record, const AchievementDefinition& definition);
    void RefreshButtonOnAchievementsLoaded();
    void ShowSpinnerAndHideNumbers();
    void HideSpinnerAndShowNumbers();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowCount();
    Routine RotateSpinner();

    Template achievementPanelPrefab;
    Handle<Label> AchievmentsCountText;
    Handle<Image> spinner;
    bool rotateSpinner = false;
};

}  // namespace gridlash
