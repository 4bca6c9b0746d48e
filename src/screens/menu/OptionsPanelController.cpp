/*
 * Runs the options panel from its entry to its destruction. OnCreate registers it for the back
 * action and fills in texts and switches; OnStart notes where the template put the parts, moves
 * them to their starting places and begins the entry. Each switch goes through Flip, which changes
 * the profile, saves it and refreshes the panel's own copies. Both ways of closing lead to
 * OnOptionExit, which plays the exit once and ends by destroying the panel.
 */
#include "screens/menu/OptionsPanelController.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/core/Globals.h"
#include "frame/language/LanguageController.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Device.h"

namespace gridlash {
namespace {

constexpr float fadeSeconds = 0.3f;
constexpr float slideSeconds = 0.2f;
constexpr float dropSeconds = 0.3f;
// Counted from the start of MoveIn, the drop ends after 0.1 + 0.3 = 0.4 seconds, well after the
// slide, which takes 0.2.
constexpr float dropDelay = 0.1f;
/// How far each link button trails the one before it, as a part of its way.
constexpr float dropLag = 0.2f;
constexpr float switchStartScale = 3;

// Position 0 is the part's anchor, so progress is the share of the way from there to the
// destination. The clamp lets callers pass values below 0, for a part that has yet to set off, and
// above 1, for one that has arrived.
void Drop(RectTransform& rect, Vec2 destination, float progress) {
    rect.SetAnchoredPosition(destination * Clamp01(progress));
}

}  // namespace

void OptionsPanelController::Describe(Type<OptionsPanelController>& type) {
    type.State("IsMusicOn", &OptionsPanelController::IsMusicOn);
    type.State("IsSoundOn", &OptionsPanelController::IsSoundOn);
    type.State("IsVibrationOn", &OptionsPanelController::IsVibrationOn);
    type.Field("SoundON", &OptionsPanelController::SoundON);
    type.Field("SoundOFF", &OptionsPanelController::SoundOFF);
    type.Field("MusicON", &OptionsPanelController::MusicON);
    type.Field("MusicOFF", &OptionsPanelController::MusicOFF);
    type.Field("VibrationON", &OptionsPanelController::VibrationON);
    type.Field("VibrationOFF", &OptionsPanelController::VibrationOFF);
    type.Required("shadowPanel", &OptionsPanelController::shadowPanel);
    type.Required("soundImage", &OptionsPanelController::soundImage);
    type.Required("musicImage", &OptionsPanelController::musicImage);
    type.Required("vibrationImage", &OptionsPanelController::vibrationImage);
    type.Required("scalableContent", &OptionsPanelController::scalableContent);
    type.Required("privacyButton", &OptionsPanelController::privacyButton);
    type.Required("rateButton", &OptionsPanelController::rateButton);
    type.Required("gamesButton", &OptionsPanelController::gamesButton);
    type.Required("label", &OptionsPanelController::label);
    type.Required("privacyText", &OptionsPanelController::privacyText);
    type.Required("rateText", &OptionsPanelController::rateText);
    type.Required("ourGamesText", &OptionsPanelController::ourGamesText);
    type.State("currentlyInExit", &OptionsPanelController::currentlyInExit);
    type.Operation("SoundOnOff", &OptionsPanelController::SoundOnOff);
    type.Operation("MusicOnOff", &OptionsPanelController::MusicOnOff);
    type.Operation("VibrationOnOff", &OptionsPanelController::VibrationOnOff);
    type.Operation("OnPrivatePolicyButton", &OptionsPanelController::OnPrivatePolicyButton);
    type.Operation("OnRateAppButton", &OptionsPanelController::OnRateAppButton);
    type.Operation("OurGamesPressed", &OptionsPanelController::OurGamesPressed);
    type.Operation("OnOptionExit", &OptionsPanelController::OnOptionExit);
    type.Operation("OnBackAction", &OptionsPanelController::OnBackAction);
    type.Operation("AnimateIN", &OptionsPanelController::AnimateIN);
    type.Operation("AnimateOUT", &OptionsPanelController::AnimateOUT);
    type.Operation("DestroyPanel", &OptionsPanelController::DestroyPanel);
    type.Operation("OnPanelPopOutCompleted", &OptionsPanelController::OnPanelPopOutCompleted);
}

void OptionsPanelController::OnCreate() {
    BackManager::instance()->RegisterObject(this);
    Dress();
}

// Kept apart from OnCreate so that a copy can be dressed without being registered for the back
// action.
void OptionsPanelController::Dress() {
    const LanguageController& language = *LanguageController::instance();
    label->SetText(language.GetString("Option_Title"));
    privacyText->SetText(language.GetString("Options_Privacy"));
    rateText->SetText(language.GetString("Options_RateApp"));
    ourGamesText->SetText(language.GetString("Options_OurGames"));
    ShowSwitches();
}

void OptionsPanelController::OnStart() {
    // Its pictures are made beside the frames in which it comes in.
    TaskGroup prepared = Canvas::PrepareToShow(Owner());
    // Has to come before the entry starts, since MoveIn aims at the positions noted here.
    SetStartingAnimationValues();
    StartRoutine(ComeInOncePrepared(std::move(prepared), {this, &OptionsPanelController::DimIn},
                                    {this, &OptionsPanelController::MoveIn}));
}

// The three flags are copies; the profile is what counts. Code that changes a setting has to call
// this before it reads a flag.
void OptionsPanelController::ShowSwitches() {
    IsSoundOn = Profile().sound;
    IsMusicOn = Profile().music;
    IsVibrationOn = Profile().vibration;
    soundImage->sprite = IsSoundOn ? SoundON : SoundOFF;
    musicImage->sprite = IsMusicOn ? MusicON : MusicOFF;
    vibrationImage->sprite = IsVibrationOn ? VibrationON : VibrationOFF;
}

// The reference must lead into the profile itself, because Save takes no argument and a changed
// local copy would be lost.
void OptionsPanelController::Flip(bool& setting) {
    setting = !setting;
    UserPreferences::instance()->Save();
    ShowSwitches();
}

void OptionsPanelController::SoundOnOff() {
    Flip(Profile().sound);
}

void OptionsPanelController::MusicOnOff() {
    AudioController::instance()->Play("snd_button");
    Flip(Profile().music);
    // Flip has already refreshed IsMusicOn, so this is the new state: turning music off sends
    // volume 0. The track itself is not stopped, only silenced.
    AudioController::instance()->SetBackgroundVolume(IsMusicOn ? 1 : 0, 0);
}

void OptionsPanelController::VibrationOnOff() {
    AudioController::instance()->Play("snd_button");
    Flip(Profile().vibration);
    // Gives a sample of the vibration when it has just been switched on, and none when it goes
    // off.
    if (IsVibrationOn) VibrationController::Haptic(HapticPattern::MediumImpact);
}

void OptionsPanelController::OnPrivatePolicyButton() {
    AudioController::instance()->Play("snd_button");
    Template("RODO_Privacy_Menu").Create();
}

void OptionsPanelController::OnRateAppButton() {
    AudioController::instance()->Play("snd_button");
    Device::OpenUrl(Globals::instance()->rateAppLink);
}

void OptionsPanelController::OurGamesPressed() {
    AudioController::instance()->Play("snd_button");
    Device::OpenUrl(Globals::instance()->ourGamesLink);
}

void OptionsPanelController::OnOptionExit() {
    // The panel stays alive while it fades, so a second press can still arrive. Without this check
    // it would click again and start the exit tweens anew.
    if (currentlyInExit) return;
    AudioController::instance()->Play("snd_button");
    currentlyInExit = true;
    AnimateOUT();
}

void OptionsPanelController::OnBackAction() {
    // Unregistered before the exit begins, so the panel no longer takes back presses while it
    // animates out.
    BackManager::instance()->UnregisterObject(this);
    OnOptionExit();
}

void OptionsPanelController::SetStartingAnimationValues() {
    // The positions must be read before the tween calls below, which move the same parts to 0.
    // Read afterwards, each destination would be 0 and the entry would leave the parts at their
    // anchors.
    soundFinishingPos = soundImage->GetRect().AnchoredPosition();
    musicFinishingPos = musicImage->GetRect().AnchoredPosition();
    privacyButtonFinishingPos = privacyButton->AnchoredPosition();
    rateButtonFinishingPos = rateButton->AnchoredPosition();
    gamesButtonFinishingPos = gamesButton->AnchoredPosition();
    panelFinishingPos = scalableContent->AnchoredPosition();

    FadingTween(0);
    // Scale 0 hides the sound and music switches until their tween, which shrinks them from 3
    // times their size to 1, takes over.
    ButtonScalingTween(Vec2(0));
    ButtonDropingTween(0);
    SlidingTween(Vec2(0));
}

// Starts both halves together, without the wait for prepared pictures that OnStart puts between
// them.
void OptionsPanelController::AnimateIN() {
    DimIn();
    MoveIn();
}

void OptionsPanelController::DimIn() {
    // Starts from the present alpha rather than from 0, so a backdrop that is already partly dark
    // does not jump.
    StartTween({shadowPanel->alpha, 1, fadeSeconds, 0, Ease::Linear}, &OptionsPanelController::FadingTween);
}

void OptionsPanelController::MoveIn() {
    StartTween({scalableContent->AnchoredPosition(), panelFinishingPos, slideSeconds, 0, Ease::OutQuad},
               &OptionsPanelController::SlidingTween);
    StartTween({Vec2(switchStartScale), Vec2(1), dropSeconds, dropDelay, Ease::OutQuart},
               &OptionsPanelController::ButtonScalingTween);
    // Runs past 1 because the last link button trails by 3 * 0.2 = 0.6: only at 1.6 does its own
    // progress reach 1.
    StartTween({0, 1 + 3 * dropLag, dropSeconds, dropDelay, Ease::OutQuad},
               &OptionsPanelController::ButtonDropingTween);
}

void OptionsPanelController::AnimateOUT() {
    // The destruction hangs on the fade because it is the longer of the two, 0.3 seconds against
    // 0.2 for the slide. If the slide were made longer than the fade, the panel would vanish
    // before it had slid away.
    StartTween({shadowPanel->alpha, 0, fadeSeconds, 0, Ease::Linear}, &OptionsPanelController::FadingTween,
               {this, &OptionsPanelController::DestroyPanel});
    StartTween({scalableContent->AnchoredPosition(), Vec2(0), slideSeconds, 0, Ease::OutQuad},
               &OptionsPanelController::SlidingTween);
}

void OptionsPanelController::ButtonScalingTween(Vec2 scale) {
    soundImage->Owner().SetLocalScale(scale);
    musicImage->Owner().SetLocalScale(scale);
}

// At progress 0.5 the sound and music switches are half way, the privacy button is at 0.3, the
// rate button at 0.1, and the games button, at -0.1, still waits at its anchor.
void OptionsPanelController::ButtonDropingTween(float progress) {
    Drop(soundImage->GetRect(), soundFinishingPos, progress);
    Drop(musicImage->GetRect(), musicFinishingPos, progress);
    Drop(*privacyButton, privacyButtonFinishingPos, progress - dropLag);
    Drop(*rateButton, rateButtonFinishingPos, progress - 2 * dropLag);
    Drop(*gamesButton, gamesButtonFinishingPos, progress - 3 * dropLag);
}

}  // namespace gridlash
