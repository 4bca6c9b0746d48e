#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/core/BackManager.h"

namespace gridlash {

/// The options: three switches that are saved at once, and three links.
class OptionsPanelController : public Component, public IBackAction {
public:
    static void Describe(Type<OptionsPanelController>& type);

    void SoundOnOff();
    void MusicOnOff();
    void VibrationOnOff();
    void OnPrivatePolicyButton();
    void OnRateAppButton();
    void OurGamesPressed();
    void OnOptionExit();
    void OnBackAction() override;

    void AnimateIN();
    /// Ends with the panel destroyed.
    void AnimateOUT();
    void DestroyPanel() { Owner().Destroy(); }
    void OnPanelPopOutCompleted() { DestroyPanel(); }
    /// The texts in the language, and the switches as the profile has them.
    void Dress() override;

private:
    void OnCreate() override;
    void OnStart() override;
    /// The entry's halves: the backdrop, which answers the tap at once, and the panel, once it is prepared.
    void DimIn();
    void MoveIn();

    void SetStartingAnimationValues();
    void ShowSwitches();
    /// Turns a switch of the profile over, saves it and shows it.
    void Flip(bool& setting);
    void FadingTween(float alpha) { shadowPanel->alpha = alpha; }
    void SlidingTween(Vec2 position) { scalableContent->SetAnchoredPosition(position); }
    void ButtonScalingTween(Vec2 scale);
    void ButtonDropingTween(float progress);

    bool IsMusicOn = false;
    bool IsSoundOn = false;
    bool IsVibrationOn = false;
    Sprite SoundON;
    Sprite SoundOFF;
    Sprite MusicON;
    Sprite MusicOFF;
    Sprite VibrationON;
    Sprite VibrationOFF;
    Handle<CanvasGroup> shadowPanel;
    Handle<Image> soundImage;
    Handle<Image> musicImage;
    Handle<Image> vibrationImage;
    Handle<RectTransform> scalableContent;
    Handle<RectTransform> privacyButton;
    Handle<RectTransform> rateButton;
    Handle<RectTransform> gamesButton;
    Handle<Label> label;
    Handle<Label> privacyText;
    Handle<Label> rateText;
    Handle<Label> ourGamesText;

    // Where the template puts things; each travels there from its anchor.
    Vec2 panelFinishingPos{0};
    Vec2 soundFinishingPos{0};
    Vec2 musicFinishingPos{0};
    Vec2 privacyButtonFinishingPos{0};
    Vec2 rateButtonFinishingPos{0};
    Vec2 gamesButtonFinishingPos{0};
    bool currentlyInExit = false;
};

}  // namespace gridlash
