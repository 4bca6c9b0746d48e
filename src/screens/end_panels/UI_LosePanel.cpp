/*
 * Runs the panel of a lost level, from its hidden preparation through its entry to its buttons.
 * PartsShownBy is the one table of what each lose type shows: PrepareToShow takes from it what to
 * leave off, and Initialize what to switch on or off, so the two agree. Initialize starts the
 * entry animation, which later sends TazePlayer back to the panel's object by name. The buttons
 * lead to GameActions events, the skip only by way of a reward advert.
 */
#include "screens/end_panels/UI_LosePanel.h"

#include "engine/animation/Animator.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/core/GameActions.h"
#include "frame/language/LanguageController.h"
#include "screens/end_panels/GameEndPermissions.h"
#include "screens/end_panels/UI_LosePanelAnimation.h"

namespace gridlash {
namespace {

constexpr const char* losePose = "lose";
constexpr const char* idlePose = "menu_idle";

constexpr float secondsToCloud = 0.2f;
constexpr float secondsToStrike = 0.2f;
constexpr float secondsToRecover = 2.1f;

}  // namespace

void UI_LosePanel::Describe(Type<UI_LosePanel>& type) {
    type.Extends<EndPanel>();
    type.Required("PanelAnimator", &UI_LosePanel::PanelAnimator);
    type.Required("CloudAnimator", &UI_LosePanel::CloudAnimator);
    type.Required("PlayerRawImage", &UI_LosePanel::PlayerRawImage);
    type.Required("JudgeImage", &UI_LosePanel::JudgeImage);
    type.Required("NoAmoOutcome", &UI_LosePanel::NoAmoOutcome);
    type.Required("HostageOutcome", &UI_LosePanel::HostageOutcome);
    type.Required("RainParticles", &UI_LosePanel::RainParticles);
    type.State("type", &UI_LosePanel::type);
    type.Operation("restartButtonPressed", &UI_LosePanel::restartButtonPressed);
    type.Operation("skipButtonPressed", &UI_LosePanel::skipButtonPressed);
    // The entry animation starts this with Send and the same string, so the two names must change
    // together.
    type.Operation("TazePlayer", &UI_LosePanel::TazePlayer);
}

void UI_LosePanel::PrepareToShow(EndPanelsFactory::LoseType loseType) {
    Rehearsed ending{.animations = {losePose, idlePose}};
    for (const auto& [part, shown] : PartsShownBy(loseType)) {
        if (!shown) ending.leftOff.push_back(part);
    }
    EndPanel::PrepareToShow(std::move(ending));
}

// Lists every optional part with its verdict, hidden ones included, so that Initialize sets all
// six whatever state the template left them in. A part missing here would keep that state and
// would not be left off in the preparation.
std::vector<std::pair<Object*, bool>> UI_LosePanel::PartsShownBy(EndPanelsFactory::LoseType loseType) const {
    // The player is struck by the cloud for running out of shots, and the referee stands in for a hostage.
    const bool noAmmo = loseType == EndPanelsFactory::LoseType::NoAmmo;
    return {{&*NoAmoOutcome, noAmmo},  {&*PlayerRawImage, noAmmo},  {&CloudAnimator->Owner(), noAmmo},
            {&*RainParticles, noAmmo}, {&*HostageOutcome, !noAmmo}, {&*JudgeImage, !noAmmo}};
}

void UI_LosePanel::Initialize(EndPanelsFactory::LoseType loseType) {
    type = loseType;
    OfferAdvert();
    for (const auto& [part, shown] : PartsShownBy(type)) part->SetActive(shown);
    PanelAnimator->SetValuesAndAnimate();
    SetPose(idlePose);
}

void UI_LosePanel::restartButtonPressed() {
    AudioController::instance()->Play("snd_button");
    // Does nothing unless an advert is due and loaded; the restart is raised either way.
    GameEndPermissions::RequestAd(false);
    GameActions::OnRestartLevel.Rise();
}

void UI_LosePanel::skipButtonPressed() {
    AudioController::instance()->Play("snd_button");
    StartRewardAdvert();
}

// The skip is raised here rather than in skipButtonPressed, so that pressing the button does not
// by itself skip the level.
void UI_LosePanel::GrantReward() {
    GameActions::OnSkipLevel.Rise();
}

// The waits add up from the start of the routine: the cloud's animator is enabled at 0.2 s, the
// haptic comes at 0.4 s, and the idle pose returns at 2.5 s.
Routine UI_LosePanel::TazePlayer() {
    SetPose(losePose);
    co_await Seconds(secondsToCloud);
    CloudAnimator->SetEnabled(true);
    co_await Seconds(secondsToStrike);
    VibrationController::Haptic(HapticPattern::Failure);
    co_await Seconds(secondsToRecover);
    SetPose(idlePose);
}

void UI_LosePanel_NotEnoughKills::Describe(Type<UI_LosePanel_NotEnoughKills>& type) {
    type.Required("loseTypeText", &UI_LosePanel_NotEnoughKills::loseTypeText);
    type.Required("killCountText", &UI_LosePanel_NotEnoughKills::killCountText);
}

// With 3, 5 and 8, the first label gets the translated reason followed by 5, and the second gets
// 3/8. The number is appended directly, so any space or line break before it has to come from the
// translation.
void UI_LosePanel_NotEnoughKills::SetTexts(int currentKill, int minKill, int maxKill) {
    const std::string reason =
        LanguageController::instance()->GetStringWithNewLinesAndSpaces("LosePanel_NotEnoughKills");
    loseTypeText->SetText(reason + std::to_string(minKill));
    killCountText->SetText(fmt::format("{}/{}", currentKill, maxKill));
}

}  // namespace gridlash
