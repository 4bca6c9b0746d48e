/*
 * Starts the tweens that remove a claimed row. Each one pairs a start, an end, a duration and a
 * delay with a setter, and the fold and the flight also name a method that destroys their object
 * at the end. The row and its trophy are started by separate calls and run independently of each
 * other.
 */
#include "collections/achievements/UI_AchievmentElementAnimation.h"

#include "collections/cabinets/UI_CabinetController.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace gridlash {

namespace {

/// Takes the list's spacing with it, so that nothing jumps when the row goes.
constexpr float foldedHeight = -40;

}  // namespace

void UI_AchievmentElementAnimation::Describe(Type<UI_AchievmentElementAnimation>& type) {
    type.Field("SlidingDelay", &UI_AchievmentElementAnimation::SlidingDelay);
    type.Field("SlidingTime", &UI_AchievmentElementAnimation::SlidingTime);
    type.Field("ScalingDelay", &UI_AchievmentElementAnimation::ScalingDelay);
    type.Field("ScalingTime", &UI_AchievmentElementAnimation::ScalingTime);
    type.Field("FlyingDelay", &UI_AchievmentElementAnimation::FlyingDelay);
    type.Field("FlyingTime", &UI_AchievmentElementAnimation::FlyingTime);
    type.Required("PanelRT", &UI_AchievmentElementAnimation::PanelRT);
    type.Required("ScalableContentRT", &UI_AchievmentElementAnimation::ScalableContentRT);
    type.Field("TrophyRT", &UI_AchievmentElementAnimation::TrophyRT);
    type.State("elementHeight", &UI_AchievmentElementAnimation::elementHeight);
    type.Operation("SlideOffPanel", &UI_AchievmentElementAnimation::SlideOffPanel);
    type.Operation("SendTrophyToCabinet", &UI_AchievmentElementAnimation::SendTrophyToCabinet);
}

void UI_AchievmentElementAnimation::SlideOffPanel() {
    using Self = UI_AchievmentElementAnimation;
    // A small window has fewer pixels than its canvas has units, and the row has to clear both.
    const float offScreen = std::max(Screen::Size().x, Owner().GetInParents<Canvas>()->Size().x);
    StartTween({ScalableContentRT->AnchoredPosition().x, offScreen, SlidingTime, SlidingDelay, Ease::InBack},
               &Self::SlidingTween);
    // The fold starts from the height measured in OnStart. With the default times the content is
    // out after 0.4 s, the fold runs from 0.5 s to 0.7 s, and the row is destroyed after the
    // trophy's landing at 0.5 s.
    StartTween({elementHeight, foldedHeight, ScalingTime, ScalingDelay, Ease::InSine}, &Self::ScalingTween,
               {this, &Self::DestroyPanel});
}

void UI_AchievmentElementAnimation::SendTrophyOff(float time, float delay) {
    using Self = UI_AchievmentElementAnimation;
    // The cabinet moves this tag on when it shows a new trophy, so the flight has to start before
    // that, or it would head for the following slot. A full cabinet tags no slot, and the trophy
    // then stays where it is.
    const Object* slot = Scene::FindTagged(UI_CabinetController::nextSlotTag);
    if (!slot || !TrophyRT) return;
    StartTween({TrophyRT->Position(), slot->Position(), time, delay, Ease::InBack}, &Self::TrophyTween,
               {this, &Self::DestroyTrophy});
}

}  // namespace gridlash
