#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/end_panels/EndPanel.h"

namespace gridlash {

class UI_WinPanelAnimation;

/// Closes a won level: the stars, the coins, the ways on, and the missing stars for an advert.
class UI_WinPanel : public EndPanel {
public:
    static void Describe(Type<UI_WinPanel>& type);

    /// `stars` is 1, 2 or 3.
    void Initialize(int stars, int moneyGain);

    void NextButtonPressed();
    void RestartButtonPressed();
    void RequestThreeStars();

    /// On a panel that is built but hidden: what a win with that many stars shows. See
    /// EndPanel::PrepareToShow.
    void PrepareToShow(int stars);

private:
    void GrantReward() override;
    const Sprite& PictureOf(int stars) const;
    /// What only some wins show, and whether a win with that many stars does.
    std::vector<std::pair<Object*, bool>> PartsShownBy(int stars) const;

    Handle<UI_WinPanelAnimation> PanelAnimator;
    Handle<Label> CoinsAmount;
    int coinsCount = 0;
    Handle<Image> WinPanelImage;
    Sprite Panel1Star;
    Sprite Panel2Star;
    Sprite Panel3Star;
    Handle<Object> GoodVuvuzelas;
    Handle<Object> WeakVuvuzelas;
    Handle<Object> UpperButtons;
    Handle<Object> BigContinue;
    Handle<Object> Star1Outcome;
    Handle<Object> Star2Outcome;
    Handle<Object> Star3Outcome;
};

/// Says in words how good a win was.
class UI_WinDescription : public Component {
public:
    static void Describe(Type<UI_WinDescription>& type);

    void SetWinDescription(int stars);

private:
    Handle<Label> descriptionText;
};

}  // namespace gridlash
