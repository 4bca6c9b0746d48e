/*
 * Declares a list row that is tied to one achievement definition and claims its reward through the
 * panel it sits in.
 */
#pragma once

#include "collections/achievements/AchievementDefinition.h"
#include "collections/achievements/UI_AchievmentElementAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace gridlash {

class UI_AchievementPanelController;

/// One achievement in a list: its trophy, texts, progress and reward.
class UI_AchievementElementController : public Component {
public:
    static void Describe(Type<UI_AchievementElementController>& type);

    // Must come before SetVisuals, SetProgress and OnRewardClaim, which use the definition without
    // a null check. The definition is kept by address and has to outlive the row.
    void Initialize(const AchievementDefinition& definition);
    void SetVisuals();
    void SetProgress();

    void OnRewardClaim();
    void EnableClaimButton();
    void DisableClaimButton(bool grayOut);

private:
    // Can return null, so callers check the result before using it.
    AchievementSaveData* Record() const;
    Routine PlayClaim(Handle<UI_AchievementPanelController> panel);

    Handle<UI_AchievmentElementAnimation> panelAnimation;
    const AchievementDefinition* achievementDefinition = nullptr;
    Handle<Image> TrophyImage;
    Handle<Label> AchievementName;
    Handle<Label> AchievementDescription;
    Handle<Slider> ProgressSlider;
    Handle<Label> ProgressText;
    Handle<Label> CoinsAmount;
    Handle<Button> ClaimButton;
};

}  // namespace gridlash
