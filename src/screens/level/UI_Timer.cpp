/*
 * Counts down frame by frame and draws the rest as a coloured ring and whole seconds. SetTimer
 * only fills in the time; nothing moves or is redrawn until StartTimer lets OnFrame through.
 */
#include "screens/level/UI_Timer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

constexpr int tickingSeconds = 5;
constexpr float halfFill = 0.5f;
constexpr float lowFill = 0.25f;

}  // namespace

void UI_Timer::Describe(Type<UI_Timer>& type) {
    type.Required("circle", &UI_Timer::circle);
    type.Required("timeText", &UI_Timer::timeText);
    type.Field("circleFull", &UI_Timer::circleFull);
    type.Field("circleHalf", &UI_Timer::circleHalf);
    type.Field("circleEmpty", &UI_Timer::circleEmpty);
    type.State("timeLeft", &UI_Timer::timeLeft);
    type.State("counting", &UI_Timer::counting);
    type.Operation("SetTimer", &UI_Timer::SetTimer);
    type.Operation("StartTimer", &UI_Timer::StartTimer);
    type.Operation("StopTimer", &UI_Timer::StopTimer);
}

void UI_Timer::OnFrame() {
    if (!counting) return;
    // The clamp makes the test for exactly 0 below reliable. Stopping comes before the drawing, so
    // the final 0 is still shown.
    timeLeft = std::max(0.0f, timeLeft - Time::Delta());
    if (timeLeft == 0) StopTimer();
    ShowRing();
    ShowSeconds();
}

void UI_Timer::ShowRing() {
    // A timer never set has a full time of 0, which must not be divided by.
    const float fill = fullTime > 0 ? timeLeft / fullTime : 0;
    circle->fillAmount = fill;
    if (fill < lowFill) {
        circle->color = circleEmpty;
    } else {
        circle->color = fill < halfFill ? circleHalf : circleFull;
    }
}

void UI_Timer::ShowSeconds() {
    const int seconds = static_cast<int>(timeLeft);
    std::string text = std::to_string(seconds) + "<size=40>s</size>";
    // Sounds only when the shown second changes, from 5 down to 0; 5.9 is cut to 5.
    if (text != timeText->text && seconds <= tickingSeconds)
        AudioController::instance()->Play("snd_time_end");
    timeText->SetText(std::move(text));
}

}  // namespace gridlash
