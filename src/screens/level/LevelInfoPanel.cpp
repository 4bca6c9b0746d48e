/*
 * Fills an overlay with the selected level's number and its world's background, then fades it out
 * while the referee tips over. The overlay is transparent from its creation until AnimatePanel, so
 * Initialize belongs before that call.
 */
#include "screens/level/LevelInfoPanel.h"

#include "engine/ui/Image.h"
#include "frame/audio/AudioController.h"
#include "frame/core/Globals.h"

namespace gridlash {
namespace {

constexpr float tippedAngle = 45;
/// The referee starts to tip this many seconds into the fade.
constexpr float tippingLag = 0.1f;

}  // namespace

void LevelInfoPanel::Describe(Type<LevelInfoPanel>& type) {
    type.Required("levelIdText", &LevelInfoPanel::levelIdText);
    type.Field("worldsVisuals", &LevelInfoPanel::worldsVisuals);
    type.Required("ShadowPanel", &LevelInfoPanel::ShadowPanel);
    type.Required("Referee", &LevelInfoPanel::Referee);
    type.State("lastLevelID", &LevelInfoPanel::lastLevelID);
    type.Operation("Initialize", &LevelInfoPanel::Initialize);
    type.Operation("AnimatePanel", &LevelInfoPanel::AnimatePanel);
    type.Operation("SetStartingAnimationValues", &LevelInfoPanel::SetStartingAnimationValues);
}

void LevelInfoPanel::Initialize() {
    const LevelData& level = *Globals::instance()->gameData.LevelData();
    levelIdText->SetText(std::to_string(level.absoluteLevelId));
    ShadowPanel->Require<Image>().sprite = worldsVisuals->OfWorld(level.worldId).WorldBackground;
}

void LevelInfoPanel::AnimatePanel(float delay) {
    AudioController::instance()->Play("snd_level_start");
    // Opaque at once, because the fade below does not begin until the delay is over.
    FadingTween(1);
    // Lag and duration add up to the fade's 0.5 s: with a delay of 1, the referee tips from 1.1 to
    // 1.5 s and the fade runs from 1.0 to 1.5 s. A longer tip would be cut off, as the end of the
    // fade destroys the panel.
    StartTween({.to = tippedAngle, .time = 0.4f, .delay = delay + tippingLag, .ease = Ease::InBack},
               &LevelInfoPanel::RotatingTween);
    StartTween({.from = 1, .to = 0, .time = 0.5f, .delay = delay, .ease = Ease::Linear},
               &LevelInfoPanel::FadingTween, {this, &LevelInfoPanel::DestroyWinPanel});
}

}  // namespace gridlash
