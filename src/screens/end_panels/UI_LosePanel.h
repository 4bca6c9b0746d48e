#pragma once

#include "engine/ui/Label.h"
#include "screens/end_panels/EndPanel.h"
#include "screens/end_panels/EndPanelsFactory.h"

namespace gridlash {

class Animator;
class UI_LosePanelAnimation;

/// Closes a lost level: why it was lost, another try, and a skip for an advert.
class UI_LosePanel : public EndPanel {
public:
    static void Describe(Type<UI_LosePanel>& type);

    void Initialize(EndPanelsFactory::LoseType loseType);
    /// On a panel that is built but hidden: what a loss of that type shows. See EndPanel::PrepareToShow.
    void PrepareToShow(EndPanelsFactory::LoseType loseType);

    void restartButtonPressed();
    void skipButtonPressed();

    /// The little scene in which the cloud strikes the player.
    Routine TazePlayer();

private:
    void GrantReward() override;
    /// What only some losses show, and whether a loss of that type does.
    std::vector<std::pair<Object*, bool>> PartsShownBy(EndPanelsFactory::LoseType loseType) const;

    Handle<UI_LosePanelAnimation> PanelAnimator;
    EndPanelsFactory::LoseType type = EndPanelsFactory::LoseType::NoAmmo;
    Handle<Animator> CloudAnimator;
    Handle<Object> PlayerRawImage;
    Handle<Object> JudgeImage;
    Handle<Object> NoAmoOutcome;
    Handle<Object> HostageOutcome;
    Handle<Object> RainParticles;
};

/// The texts of a loss by too few knock-outs.
class UI_LosePanel_NotEnoughKills : public Component {
public:
    static void Describe(Type<UI_LosePanel_NotEnoughKills>& type);

    void SetTexts(int currentKill, int minKill, int maxKill);

private:
    Handle<Label> loseTypeText;
    Handle<Label> killCountText;
};

}  // namespace gridlash
