/*
 * Keeps the coin count on a label and animates the plank and image that go with it.
 * IncrementCounter enlarges both, tilts the image and restarts two short hold timers; once these
 * have run out, OnFrame lets the parts settle towards the scale and rotation recorded in OnCreate.
 * Coins that arrive quickly therefore build on each other up to the limits.
 */
#include "screens/currency/CoinsCounter.h"

#include <algorithm>
#include <string>

namespace gridlash {
namespace {

// Growth starts from the present x scale and is written to both axes. With a factor of 1.08 and a
// limit of 1.2, three quick coins take 1 to 1.08, 1.1664 and then 1.2, where 1.26 is cut off.
void Punch(Object& part, float factor, float largest) {
    part.SetLocalScale(Vec2(glm::clamp(part.LocalScale().x * factor, 1.0f, largest)));
}

void Retract(Object& part, Vec2 scale, float speed) {
    part.SetLocalScale(Lerp(part.LocalScale(), scale, Time::Delta() * speed));
}

}  // namespace

void CoinsCounter::Describe(Type<CoinsCounter>& type) {
    type.Field("plankScaleRetractModifier", &CoinsCounter::plankScaleRetractModifier);
    type.Field("imageScaleRetractModifier", &CoinsCounter::imageScaleRetractModifier);
    type.Field("plankRotationRetractModifier", &CoinsCounter::plankRotationRetractModifier);
    type.Field("plankScaleModifier", &CoinsCounter::plankScaleModifier);
    type.Field("imageScaleModifier", &CoinsCounter::imageScaleModifier);
    type.Field("angleGain", &CoinsCounter::angleGain);
    type.Field("plankMaxScale", &CoinsCounter::plankMaxScale);
    type.Field("imageMaxScale", &CoinsCounter::imageMaxScale);
    type.Field("plankMaxAngle", &CoinsCounter::plankMaxAngle);
    type.Required("CounterPlank", &CoinsCounter::CounterPlank);
    type.Required("CounterImage", &CoinsCounter::CounterImage);
    type.Required("CounterText", &CoinsCounter::CounterText);
    type.State("rotationDelay", &CoinsCounter::rotationDelay);
    type.State("scaleDelay", &CoinsCounter::scaleDelay);
    type.State("counterValue", &CoinsCounter::counterValue);
    type.State("CoinsCount", &CoinsCounter::CoinsCount);
    type.State("baseScale", &CoinsCounter::baseScale);
    type.State("baseRotation", &CoinsCounter::baseRotation);
    type.Operation("IncrementCounter", &CoinsCounter::IncrementCounter);
    type.Operation("UpdateCounter", &CoinsCounter::UpdateCounter);
}

void CoinsCounter::IncrementCounter() {
    Punch(*CounterPlank, plankScaleModifier, plankMaxScale);
    Punch(*CounterImage, imageScaleModifier, imageMaxScale);
    scaleDelay = scaleHold;
    CounterImage->SetRotation(glm::clamp(CounterImage->LocalRotation() + angleGain, 0.0f, plankMaxAngle));
    rotationDelay = rotationHold;
    ++counterValue;
    UpdateCounter();
}

void CoinsCounter::UpdateCounter() {
    CounterText->SetText(std::to_string(counterValue));
}

void CoinsCounter::OnCreate() {
    baseScale = Owner().LocalScale();
    baseRotation = Owner().Rotation();
    UpdateCounter();
}

void CoinsCounter::OnFrame() {
    if (scaleDelay < 0) {
        Retract(*CounterPlank, baseScale, plankScaleRetractModifier);
        Retract(*CounterImage, baseScale, imageScaleRetractModifier);
    }
    if (rotationDelay < 0) {
        const float fraction = Time::Delta() * plankRotationRetractModifier;
        CounterImage->SetRotation(LerpAngle(CounterImage->Rotation(), baseRotation, fraction));
    }
    // Counted down after the tests, so a fresh hold of 0.02 seconds lasts two frames at 60 a
    // second. The timers run on below zero until the next coin resets them.
    scaleDelay -= Time::Delta();
    rotationDelay -= Time::Delta();
}

}  // namespace gridlash
